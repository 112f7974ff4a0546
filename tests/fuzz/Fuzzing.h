#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// Each fuzzer defines this.
void TryInput(std::string_view input);

/// Ends the process, which has libFuzzer keep the input.
void Demand(bool condition, std::string_view rule);

/// From now until the world ends, an error in the log is a finding unless it contains one of these texts.
void DemandNoErrorsBut(std::initializer_list<std::string_view> tolerated = {});

/// Takes the first byte off; 0 when there is none.
std::uint8_t TakeByte(std::string_view& input);
