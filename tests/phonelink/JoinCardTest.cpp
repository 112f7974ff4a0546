/*
 * Puts each of the two join cards into a world of its own, scans the QR code off a screenshot and
 * compares it with the line printed when the link starts to listen.
 */
#include "engine/ui/UiText.h"
#include "phonelink/Client.h"
#include "phonelink/RegisterPhoneLink.h"
#include "support/Screenshot.h"
#include "support/SocketPhone.h"
#include "support/UiChecks.h"

#include <gmock/gmock.h>

namespace {

TEST(JoinCard, ItsQrCodeIsThePrintedAddress)
{
    for (const char* card : {"ui/join_card", "ui/join_card_small"}) {
        TestWorld world({.registerClasses = phonelink::RegisterPhoneLink});
        // Has to come before ListenOnLoopback, which is what prints the line.
        testing::internal::CaptureStdout();
        ListenOnLoopback();
        const std::string printed = testing::internal::GetCapturedStdout();
        const auto canvas = world.Add(fmt::format("- {{name: Canvas, UiCanvas: {{}}, children: [use: {}]}}", card));
        world.RunFrame();

        EXPECT_EQ("Join at " + Screenshot().ScanQrCode() + "\n", printed) << card;
        EXPECT_EQ(printed, fmt::format("Join at http://{}/?code={}\n", world.Get<UiText>("Address").text(),
                                       world.Get<UiText>("Code").text()));

        // A longer address than the loopback one must fit the card too.
        world.Get<UiText>("Address").SetText("192.168.178.200:7420");
        EXPECT_THAT(TextProblems(*canvas), testing::IsEmpty()) << card;
    }
}

}  // namespace
