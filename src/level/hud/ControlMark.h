#pragma once

#include <memory>
#include <vector>

class DeviceConnection;
class Sprite;
class UiImage;

/// A phone shows a mark on each of its widgets, and the television the same mark beside the trap that the widget
/// works and in the controls overview, so that a player's two controls of one kind are told apart. The mark is picked
/// by the control's place among the player's roles, which is the order of the phone's widgets too. None when the
/// player does not hold the control, or when the device is not a phone.
std::shared_ptr<Sprite> ControlMark(const std::vector<std::shared_ptr<Sprite>>& marks, const DeviceConnection& device,
                                    int controlIndex);

/// Puts the mark on `icon` and shows the badge that holds it.
void ShowControlMark(UiImage& icon, std::shared_ptr<Sprite> mark);
