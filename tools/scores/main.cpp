// Renders a YAML score, or a bank of them, to WAV. The build runs it for every file under content/sounds and
// content/music; docs/sound.md describes the format.

#include "scores/Mixdown.h"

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
    for (const scores::Score& score : bank) {
        const std::string path = stem + (score.name.empty() ? "" : "/" + score.name) + ".wav";
        WriteFile(path, scores::EncodeWav(scores::Mixdown(score)));
        written += path + "\n";
    }
    WriteFile(list, written);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: render_score SCORE.yaml STEM LIST\n"
                     "Writes STEM.wav, or STEM/NAME.wav for each sound of a bank, and their paths to LIST.\n";
        return 2;
    }
    try {
        Render(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
