#pragma once

#include "engine/scene/Component.h"

/// Lets developers who share a network store a discovery port each, so that their hosts keep apart.
class TestPortSetter final : public Component {
public:
    enum class portProfiles { Profile0, Profile1, Profile2, Profile3, Profile4, Profile5 };

    static void Describe(Fields<TestPortSetter>& fields);

    void SetPort(int portProfile) { setHostPort("", portProfile); }
    void setHostPort(const std::string& hostIP, int nPort);
    /// Picks the profile by this device's place in the list of developer devices.
    void SetAutoPort();

private:
    std::vector<std::string> _developerDevices;
};
