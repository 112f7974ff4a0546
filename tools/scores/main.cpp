// Renders a YAML score, or a bank of them, to WAV, and fails a sound that is too loud or too quiet for its group or a
// loop that swells at its seam. The build runs it for every file under content/sounds and content/music, and then once
// more to fail a rendered sound that no content plays. docs/sound.md describes the format.

#include "scores/Checks.h"
#include "scores/Loudness.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

/// A sound that was renamed must not linger, or content that still names it would load here and nowhere else.
void RemoveListedFiles(const fs::path& list)
{
    std::ifstream file(list);
    for (std::string line; std::getline(file, line);)
        if (line.ends_with(".wav"))
            fs::remove(line);
}

void Render(const fs::path& source, const std::string& stem, const fs::path& list)
{
    const std::vector<scores::Score> bank = scores::ReadScores(ReadFile(source), source.string());
    RemoveListedFiles(list);
    std::string written;
    const std::string group = scores::GroupOf(source.string());
    for (const scores::Score& score : bank) {
        const std::string path = stem + (score.name.empty() ? "" : "/" + score.name) + ".wav";
        const scores::Channels channels = scores::Mixdown(score);
        scores::CheckRendered(score, channels, group);
        WriteFile(path, scores::EncodeWav(channels));
        written += path + "\n";
    }
    WriteFile(list, written);
}

/// Fails when a rendered sound, listed by the renders in `lists`, is named nowhere in the content outside the scores.
void CheckPlayed(const fs::path& content, const fs::path& generated, const std::vector<std::string>& lists,
                 const fs::path& stamp)
{
    std::vector<std::string> sounds;
    for (const std::string& list : lists) {
        std::ifstream file(list);
        for (std::string line; std::getline(file, line);)
            if (line.ends_with(".wav"))
                sounds.push_back(fs::relative(line, generated).replace_extension().generic_string());
    }
    std::vector<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        const std::string place = fs::relative(entry.path(), content).generic_string();
        if (entry.path().extension() == ".yaml" && !place.starts_with("sounds/") && !place.starts_with("music/"))
            texts.push_back(ReadFile(entry.path()));
    }
    const std::vector<std::string> unplayed = scores::Unplayed(sounds, texts);
    if (!unplayed.empty()) {
        std::string names;
        for (const std::string& name : unplayed)
            names += " " + name;
        throw std::runtime_error("nothing plays" + names + ": use them or delete them");
    }
    WriteFile(stamp, "");
}

/// Prints how each sound of the scores is heard, for the table in the page on sound.
void Measure(const std::vector<std::string>& sources)
{
    for (const fs::path source : sources) {
        const std::string stem = (source.parent_path().filename() / source.stem()).generic_string();
        for (const scores::Score& score : scores::ReadScores(ReadFile(source), source.string())) {
            const scores::Channels channels = scores::Mixdown(score);
            const scores::Loudness loudness(channels, scores::kSampleRate, score.loop);
            const scores::Balance balance = scores::BalanceOf(channels, scores::kSampleRate);
            float peak = 1e-9f;
            for (const scores::Samples& channel : channels)
                for (float sample : channel)
                    peak = std::max(peak, std::abs(sample));
            std::cout << fmt::format(
                "{:<24} heard {:6.1f}  asked {:6.1f}  loudest 400 ms {:6.1f}  peak {:5.1f} dBFS  below 100 Hz {:4.1f} %"
                "  above 4 kHz {:4.2f} %\n",
                stem + (score.name.empty() ? "" : "/" + score.name), scores::HeardLoudness(channels, score.loop),
                scores::WantedLoudness(score), loudness.loudest(), 20 * std::log10(peak), 100 * balance.bass,
                100 * balance.air);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const bool checksPlayed = argc >= 5 && std::string_view(argv[1]) == "--played";
    const bool measures = argc >= 3 && std::string_view(argv[1]) == "--measure";
    if (argc != 4 && !checksPlayed && !measures) {
        std::cerr << "usage: render_score SCORE.yaml STEM LIST\n"
                     "Writes STEM.wav, or STEM/NAME.wav for each sound of a bank, and their paths to LIST.\n"
                     "       render_score --played CONTENT GENERATED STAMP LIST...\n"
                     "Fails when content names none of the listed sounds, which are under GENERATED.\n"
                     "       render_score --measure SCORE.yaml...\n"
                     "Prints how loud each sound is heard, its peak, and its share of deep bass and of air.\n";
        return 2;
    }
    try {
        if (measures)
            Measure({argv + 2, argv + argc});
        else if (checksPlayed)
            CheckPlayed(argv[2], argv[3], {argv + 5, argv + argc}, argv[4]);
        else
            Render(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
