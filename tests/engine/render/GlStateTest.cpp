#include "engine/render/Graphics.h"
#include "engine/render/PostProcess.h"
#include "engine/render/gl/GlObjects.h"
#include "support/TestWorld.h"

namespace {

GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool DepthWrites()
{
    GLboolean writes = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
    return writes == GL_TRUE;
}

// The renderer leaves out a call that would set what it believes is set already. Were anything to change a switch
// behind its back, asking for the other setting afterwards would be left out too, and the context would keep the wrong
// one: each switch is turned the other way and back, and the context must follow both times.
TEST(GlState, FollowsTheContextThroughFramesWithEveryPass)
{
    TestWorld world("fixtures/diorama");
    Graphics& graphics = Engine::Get<Graphics>();
    graphics.OpenWindow(WindowMode::Offscreen, EdgeSmoothing::Filter);
    for (const auto& pass : Scenes::FindAll<CameraPass>())
        pass->SetEnabled(true);
    for (int frame = 0; frame < 3; ++frame) {
        world.RunFrame();
        graphics.DrawNow();
    }

    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) {
        SCOPED_TRACE(capability);
        const bool isOn = glIsEnabled(capability) == GL_TRUE;
        GlState::Switch(capability, !isOn);
        EXPECT_EQ(glIsEnabled(capability) == GL_TRUE, !isOn);
        GlState::Switch(capability, isOn);
        EXPECT_EQ(glIsEnabled(capability) == GL_TRUE, isOn);
    }

    const bool writes = DepthWrites();
    GlState::DepthMask(!writes);
    EXPECT_EQ(DepthWrites(), !writes);
    GlState::DepthMask(writes);
    EXPECT_EQ(DepthWrites(), writes);

    const auto other = [](GLint value, GLenum a, GLenum b) { return static_cast<GLenum>(value) == a ? b : a; };
    const GLint face = Integer(GL_CULL_FACE_MODE);
    GlState::CullFace(other(face, GL_FRONT, GL_BACK));
    EXPECT_EQ(Integer(GL_CULL_FACE_MODE), static_cast<GLint>(other(face, GL_FRONT, GL_BACK)));
    GlState::CullFace(static_cast<GLenum>(face));
    EXPECT_EQ(Integer(GL_CULL_FACE_MODE), face);

    const GLint winding = Integer(GL_FRONT_FACE);
    GlState::FrontFace(other(winding, GL_CW, GL_CCW));
    EXPECT_EQ(Integer(GL_FRONT_FACE), static_cast<GLint>(other(winding, GL_CW, GL_CCW)));
    GlState::FrontFace(static_cast<GLenum>(winding));
    EXPECT_EQ(Integer(GL_FRONT_FACE), winding);

    const GLint program = Integer(GL_CURRENT_PROGRAM);
    ASSERT_NE(program, 0);
    GlState::UseProgram(0);
    EXPECT_EQ(Integer(GL_CURRENT_PROGRAM), 0);
    GlState::UseProgram(static_cast<GLuint>(program));
    EXPECT_EQ(Integer(GL_CURRENT_PROGRAM), program);
}

}  // namespace
