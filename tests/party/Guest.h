#pragma once

#include "support/TestPhone.h"

class RandomStream;

/// A level, by the place of its world in the menu and its place in that world.
struct LevelChoice {
    int world = 0;
    int level = 0;
};

/// Somebody at the party, who holds a phone and knows only what it shows.
class Guest {
public:
    Guest(TestPhone& phone, RandomStream& random) : phone(phone), random(random) {}

    /// Presses what the page offers on the way into that level. Where the screen offers nothing, it does nothing.
    void Behave(LevelChoice wish);
    /// Works one of the phone's widgets, whichever kind it is, with any widget's message.
    void Mash();
    /// Presses a button of any screen, shown or not.
    void PressAnything();
    /// Presses a button of the screen that is up, without a plan.
    void Fiddle();
    void SendRubbish();
    /// Asks for a seat again after being turned away, as the page does.
    void KnockAgain();

    TestPhone& phone;

private:
    void SteerMenu(LevelChoice wish);
    void ChooseOption(int option, bool clicked);
    void Press(int id);
    void PressOneOf(std::initializer_list<int> ids);
    bool Coin();
    /// Mostly within the range, now and then at its ends or far beyond them.
    float Amount(float range);

    RandomStream& random;
};
