#pragma once

#include "controllers/protocol/InputMessages.h"
#include "controllers/protocol/WidgetType.h"
#include "engine/scene/Component.h"

class Material;
class Trap;

/// The traps that one widget on one phone works together. Each kind of widget has a subclass.
class PlayerControl : public Component {
public:
    /// Leaves each input sound to the first of the traps that have it.
    void OnBegin() override;

    virtual void OnTapChanged(const MsgEvtTapChanged& /*data*/) {}
    virtual void OnWheelSpun(const MsgEvtWheelSpun& /*data*/) {}
    virtual void OnSpringManipulated(const MsgEvtSpringManipulated& /*data*/) {}
    virtual void OnAccelerometerMoved(const MsgEvtAccelGyroChanged& /*data*/) {}
    virtual void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& /*data*/) {}
    virtual void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& /*data*/) {}
    virtual void OnSwipeMoved(const MsgEvtSwipeMoved& /*data*/) {}

    /// Dresses the traps in the four materials below.
    void SetColors();
    void ShowPlayerIndicators();
    void HidePlayerIndicators();

    std::vector<Ref<Trap>> traps;
    WidgetType type = WidgetType::Unassigned;
    std::shared_ptr<Material> trapMaterial, trapLighterMaterial, trapDarkerMaterial, trapEffectMaterial;

protected:
    template <class Record>
    void Forward(void (Trap::*handler)(const Record&), const Record& data) const
    {
        for (const Ref<Trap>& trap : traps)
            ((*trap).*handler)(data);
    }

private:
    std::shared_ptr<Material> Recoloured(const std::shared_ptr<Material>& material) const;
};
