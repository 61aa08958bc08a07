/*
 * Checks that panel objects can be published in the application container under a string key and
 * read back as the same object. The tests create real components, bind them one at a time, through
 * an ordered map or through a list of interfaces, then compare addresses, so a copied object would
 * fail. Key and type together select a binding, which lets one key serve several types side by
 * side. Reads that find nothing usable are expected to throw DiError.
 */
#include "framework/extensions/ContainerExtensions.h"

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Orvelle::Core::Extensions;

namespace {

struct ITapArea {
    virtual ~ITapArea() = default;
};
struct IGauge {
    virtual ~IGauge() = default;
};

/// A piece of a fight panel that other scenes read.
class ClickArea : public Component, public ITapArea, public IGauge {};
class ImpactScale : public Component {};

class ContainerExtensionsTest : public Orvelle::Testing::EngineTest {
protected:
    // The new GameObject owns the component, so a test that wants to destroy it goes through
    // GetGameObject, as the destroyed-panel test does.
    template <class T>
    T* Make(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
};

} // namespace

TEST_F(ContainerExtensionsTest, ALaterObjectUnderTheSameKeyAndTypeReplacesTheEarlierOne) {
    auto* a = Make<ClickArea>("A");
    auto* b = Make<ClickArea>("B");
    auto* scale = Make<ImpactScale>("Scale");
    ContainerExtensions::AddPanelsParams("ClickArea", a);
    ContainerExtensions::AddPanelsParams("ClickArea", scale); // another type: bound beside it
    ContainerExtensions::AddPanelsParams("ClickArea", b);
    // The second ClickArea replaced the first, while the ImpactScale bound between them under the
    // same key is still there.
    EXPECT_EQ(&ContainerExtensions::GetDataFromContainer<ClickArea>("ClickArea"), b);
    EXPECT_EQ(&ContainerExtensions::GetDataFromContainer<ImpactScale>("ClickArea"), scale);
}

TEST_F(ContainerExtensionsTest, NoDataLeavesTheEarlierBindingInPlace) {
    auto* a = Make<ClickArea>("A");
    ContainerExtensions::AddPanelsParams("ClickArea", a);
    // The type is spelled out because a bare nullptr gives the compiler nothing to deduce T from.
    // The map form below keeps the type through a cast instead.
    ContainerExtensions::AddPanelsParams<ClickArea>("ClickArea", nullptr);
    ContainerExtensions::AddPanelsParams(
        PanelParams{{"ClickArea", PanelParam::Of(static_cast<ClickArea*>(nullptr))}});
    EXPECT_EQ(&ContainerExtensions::GetDataFromContainer<ClickArea>("ClickArea"), a);
}

TEST_F(ContainerExtensionsTest, ReadingWhatIsMissingOrDestroyedRaisesTheContainersError) {
    EXPECT_THROW((void)ContainerExtensions::GetDataFromContainer<ImpactScale>("ImpactScale"), DiError);
    auto* scale = Make<ImpactScale>("Scale");
    ContainerExtensions::AddPanelsParams("ImpactScale", scale);
    // A binding for ImpactScale exists by now, but under another key, so a match on type alone is
    // not enough.
    EXPECT_THROW((void)ContainerExtensions::GetDataFromContainer<ImpactScale>("ClickArea"), DiError);
    Object::Destroy(scale->GetGameObject());
    // The frame lets the destruction take effect before the read.
    Tick();
    EXPECT_THROW((void)ContainerExtensions::GetDataFromContainer<ImpactScale>("ImpactScale"), DiError)
        << "a panel that unloaded is not handed out";
}

TEST_F(ContainerExtensionsTest, TheMapIsPublishedInItsOrder) {
    auto* a = Make<ClickArea>("A");
    auto* b = Make<ClickArea>("B");
    auto* scale = Make<ImpactScale>("Scale");
    // ClickArea appears twice on purpose: entries are applied from first to last, so b must win
    // over a.
    ContainerExtensions::AddPanelsParams(PanelParams{
        {"ClickArea", PanelParam::Of(a)},
        {"ImpactScale", PanelParam::Of(scale)},
        {"ClickArea", PanelParam::Of(b)},
    });
    EXPECT_EQ(&ContainerExtensions::GetDataFromContainer<ClickArea>("ClickArea"), b);
    EXPECT_EQ(&ContainerExtensions::GetDataFromContainer<ImpactScale>("ImpactScale"), scale);
}

TEST_F(ContainerExtensionsTest, InterfaceBindingPublishesTheListedInterfacesOnly) {
    auto* a = Make<ClickArea>("A");
    auto* b = Make<ClickArea>("B");
    ContainerExtensions::AddPanelsParamsWithInterfaceBinding(
        PanelParams{{"Fight", PanelParam::Of<ITapArea, IGauge>(a)}, {"Tap", PanelParam::Of<ITapArea>(a)}});
    // Only IGauge is listed for b, so under "Fight" the gauge moves to b while the tap area stays
    // with a.
    ContainerExtensions::AddPanelsParamsWithInterfaceBinding(
        PanelParams{{"Fight", PanelParam::Of<IGauge>(b)}});

    DiContainer& container = DiContainer::Application();
    EXPECT_FALSE(container.HasBinding<ClickArea>("Fight"));
    // The casts matter because each interface is a separate base of ClickArea and may sit at a
    // different address from the object itself.
    EXPECT_EQ(&ContainerExtensions::GetDataFromContainer<ITapArea>("Fight"), static_cast<ITapArea*>(a));
    EXPECT_EQ(&ContainerExtensions::GetDataFromContainer<IGauge>("Fight"), static_cast<IGauge*>(b));
    EXPECT_EQ(&ContainerExtensions::GetDataFromContainer<ITapArea>("Tap"), static_cast<ITapArea*>(a));
    EXPECT_FALSE(container.HasBinding<IGauge>("Tap"));
}
