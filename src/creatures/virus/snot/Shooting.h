#pragma once

#include "creatures/virus/states/Eating.h"

/// The snot virus's way of eating: it swallows a Zuplet that touches it, and spits at one that it only sees.
class Shooting final : public Eating {
public:
    static void Describe(Fields<Shooting>& fields);

    void OnActivate() override;
    void OnAnimationStateExit() override;

    void idle() override;
    void walk() override { idle(); }
    void alert(Ref<ZupletPS4>) override {}
    void eat(Ref<ZupletPS4>, bool) override {}

private:
    Routine CoWaitAndShoot();

    float delay = 0.3f;  // seconds of taking aim
};
