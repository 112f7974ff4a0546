#include "engine/render/Graphics.h"
#include "engine/ui/UiText.h"
#include "phonelink/Client.h"
#include "phonelink/RegisterPhoneLink.h"
#include "support/SocketPhone.h"
#include "support/UiChecks.h"

#include <gmock/gmock.h>

namespace {

std::string Scan(const std::filesystem::path& picture)
{
    const std::string command = fmt::format("zbarimg --quiet --raw --nodbus '{}'", picture.string());
    const std::unique_ptr<FILE, decltype(&pclose)> scanner(popen(command.c_str(), "r"), pclose);
    char line[256] = "";
    return scanner && std::fgets(line, sizeof line, scanner.get()) ? line : "";
}

TEST(JoinCard, ItsQrCodeIsThePrintedAddress)
{
    for (const char* card : {"ui/join_card", "ui/join_card_small"}) {
        TestWorld world({.registerClasses = phonelink::RegisterPhoneLink});
        testing::internal::CaptureStdout();
        ListenOnLoopback();
        const std::string printed = testing::internal::GetCapturedStdout();
        const auto canvas = world.Add(fmt::format("- {{name: Canvas, UiCanvas: {{}}, children: [use: {}]}}", card));
        world.RunFrame();

        const TempFolder folder;
        const auto picture = folder.path() / "frame.png";
        ASSERT_TRUE(Engine::Get<Graphics>().Capture().SavePng(picture));
        EXPECT_EQ("Join at " + Scan(picture), printed) << card;
        EXPECT_EQ(printed, fmt::format("Join at http://{}/?code={}\n", world.Get<UiText>("Address").text(),
                                       world.Get<UiText>("Code").text()));

        world.Get<UiText>("Address").SetText("192.168.178.200:7420");
        EXPECT_THAT(TextProblems(*canvas), testing::IsEmpty()) << card;
    }
}

}  // namespace
