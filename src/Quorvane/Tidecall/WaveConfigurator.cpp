/*
 * Builds a spawner object from chosen types by adding the matching start point, spawner, picker,
 * end point and formation components to its own game object. Each Add method compares the chosen
 * type with its prev value, discards an outdated component, adds the new one and looks it up
 * again. start first adopts components already on the object, so that later changes replace them
 * instead of adding a second set. AssembleAll runs the four Add methods and then refreshes the
 * script references, which the Add methods leave untouched.
 */
#include "Quorvane/Tidecall/WaveConfigurator.h"

#include "Quorvane/Tidecall/ComponentLookup.h"
#include "Quorvane/Tidecall/EndPoints/EndPoint.h"
#include "Quorvane/Tidecall/Formations/SquareGroupFormation.h"
#include "Quorvane/Tidecall/Spawners/PerWaveCustom.h"
#include "Quorvane/Tidecall/Spawners/PerWaveRandomPool.h"
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/InOrderSpawner.h"
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/RandomGuaranteedSpawner.h"
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/ReverseOrderSpawner.h"
#include "Quorvane/Tidecall/Spawners/TimedSpawner.h"
#include "Quorvane/Tidecall/StartPoints/ListOfBoxes.h"
#include "Quorvane/Tidecall/StartPoints/ListOfSpheres.h"
#include "Quorvane/Tidecall/StartPoints/ListOfTransforms.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/InOrderStartPoint.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/RandomGuaranteedStartPoint.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/RandomStartPoint.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/ReverseOrderStartPoint.h"
#include "platform/core/Objects.h"

namespace Quorvane::Tidecall {

using namespace StartPoints;
using namespace StartPoints::StartPointPickers;
using namespace Spawners;
using namespace Spawners::SpawnerPickers;

namespace {
// Removal has to be immediate: the Add methods look components up on the same object right
// afterwards and must not find the old one. An empty reference is accepted.
void discard(engine::Ref<engine::Component>& component) {
  if (component) engine::destroyImmediate(component.get());
  component.reset();
}
template <class I>
engine::Component* componentOf(const engine::GameObject* object) {
  // An interface such as IStartPoint is not itself a Component, so dynamic_cast crosses to the
  // object's other base; a lookup without a match stays null.
  return dynamic_cast<engine::Component*>(findInterface<I>(object));
}
}  // namespace

void WaveConfigurator::reflect(engine::TypeBuilder<WaveConfigurator>& t) {
  // The prev types are registered along with the chosen ones, so a loaded configurator whose types
  // are unchanged keeps its adopted components at the next assembly.
  t.field("startPointType", &WaveConfigurator::startPointType)
      .field("startPointPickerType", &WaveConfigurator::startPointPickerType)
      .field("spawnerType", &WaveConfigurator::spawnerType)
      .field("spawnerPickerType", &WaveConfigurator::spawnerPickerType)
      .field("endPointsType", &WaveConfigurator::endPointsType)
      .field("formationType", &WaveConfigurator::formationType)
      .field("prevStartPointType", &WaveConfigurator::prevStartPointType)
      .field("prevStartPointPickerType", &WaveConfigurator::prevStartPointPickerType)
      .field("prevSpawnerType", &WaveConfigurator::prevSpawnerType)
      .field("prevSpawnerPickerType", &WaveConfigurator::prevSpawnerPickerType)
      .field("prevEndPointsType", &WaveConfigurator::prevEndPointsType)
      .field("prevFormationType", &WaveConfigurator::prevFormationType)
      .field("needSpawnerPicker", &WaveConfigurator::needSpawnerPicker);
}

void WaveConfigurator::start() {
  adoptComponents();
  UpdateScriptReferences();
}

void WaveConfigurator::adoptComponents() {
  // A configurator loaded from content owns the strategy components it was saved with.
  engine::GameObject* go = gameObject();
  // Only empty references are filled, so a component already tracked is not swapped for another.
  if (!currentStartPoint) currentStartPoint.reset(componentOf<IStartPoint>(go));
  if (!currentStartPointPicker) currentStartPointPicker.reset(componentOf<IStartPointPicker>(go));
  if (!currentSpawner) currentSpawner.reset(componentOf<ISpawner>(go));
  if (!currentSpawnerPicker) currentSpawnerPicker.reset(componentOf<ISpawnerPicker>(go));
  if (!currentEndPoint) currentEndPoint.reset(go->getComponent<EndPoints::EndPoint>());
  if (!currentFormation) currentFormation.reset(componentOf<Formations::IFormation>(go));
}

void WaveConfigurator::UpdateScriptReferences() {
  // These are cached lookup results, so this has to run again after components are added or
  // removed; otherwise they could still refer to destroyed ones.
  startPointScript_ = findInterface<IStartPoint>(gameObject());
  spawnerScript_ = findInterface<ISpawner>(gameObject());
  formationScript_ = findInterface<Formations::IFormation>(gameObject());
}

void WaveConfigurator::addStartPoint() {
  engine::GameObject* go = gameObject();
  // A value outside these cases adds nothing, and the lookup in AddStartPointComponents then finds
  // no new component.
  switch (startPointType) {
    case StartPointType::ScenePoints: go->addComponent<ListOfTransforms>(); break;
    case StartPointType::Box: go->addComponent<ListOfBoxes>(); break;
    case StartPointType::Sphere: go->addComponent<ListOfSpheres>(); break;
  }
}

void WaveConfigurator::addStartPointPicker() {
  engine::GameObject* go = gameObject();
  switch (startPointPickerType) {
    case StartPointPickerType::InOrder: go->addComponent<InOrderStartPoint>(); break;
    case StartPointPickerType::RandomGuaranteed: go->addComponent<RandomGuaranteedStartPoint>(); break;
    case StartPointPickerType::Random: go->addComponent<RandomStartPoint>(); break;
    case StartPointPickerType::ReverseOrder: go->addComponent<ReverseOrderStartPoint>(); break;
  }
}

void WaveConfigurator::addSpawner() {
  engine::GameObject* go = gameObject();
  switch (spawnerType) {
    case SpawnerType::PerWaveCustom: go->addComponent<PerWaveCustom>(); break;
    case SpawnerType::PerWaveRandomPool: go->addComponent<PerWaveRandomPool>(); break;
    case SpawnerType::TimedSpawner: go->addComponent<TimedSpawner>(); break;
  }
}

void WaveConfigurator::addSpawnerPicker() {
  engine::GameObject* go = gameObject();
  switch (spawnerPickerType) {
    case SpawnerPickerType::InOrder: go->addComponent<InOrderSpawner>(); break;
    case SpawnerPickerType::RandomGuaranteed: go->addComponent<RandomGuaranteedSpawner>(); break;
    case SpawnerPickerType::ReverseOrder: go->addComponent<ReverseOrderSpawner>(); break;
  }
}

void WaveConfigurator::AddStartPointComponents() {
  // Unchanged types alone are not enough to skip the work: both components must also be present,
  // so a missing one is built.
  if (prevStartPointType == startPointType && prevStartPointPickerType == startPointPickerType && currentStartPoint &&
      currentStartPointPicker)
    return;
  discard(currentStartPointPicker);
  // Changing only the picker keeps the start point component and with it the entries set up there;
  // going from Box to Sphere begins with a new component at its defaults.
  if (prevStartPointType != startPointType || !currentStartPoint) {
    discard(currentStartPoint);
    addStartPoint();
  }
  addStartPointPicker();
  currentStartPoint.reset(componentOf<IStartPoint>(gameObject()));
  currentStartPointPicker.reset(componentOf<IStartPointPicker>(gameObject()));
  // Recorded last, because the comparisons above need the types of the previous assembly.
  prevStartPointType = startPointType;
  prevStartPointPickerType = startPointPickerType;
}

void WaveConfigurator::AddSpawnerComponents() {
  // A missing picker counts as complete when needSpawnerPicker is false; otherwise every call
  // would rebuild.
  if (prevSpawnerType == spawnerType && prevSpawnerPickerType == spawnerPickerType && currentSpawner &&
      (currentSpawnerPicker || !needSpawnerPicker))
    return;
  discard(currentSpawnerPicker);
  // A change of picker alone leaves the spawner and its configured enemies in place.
  if (prevSpawnerType != spawnerType || !currentSpawner) {
    discard(currentSpawner);
    addSpawner();
  }
  if (needSpawnerPicker) addSpawnerPicker();
  currentSpawner.reset(componentOf<ISpawner>(gameObject()));
  currentSpawnerPicker.reset(componentOf<ISpawnerPicker>(gameObject()));
  prevSpawnerType = spawnerType;
  prevSpawnerPickerType = spawnerPickerType;
}

void WaveConfigurator::AddEndPointComponents() {
  // Once end points are disabled and the old one is discarded, the reference is empty, so later
  // calls pass this test and find nothing to discard or add.
  if (prevEndPointsType == endPointsType && currentEndPoint) return;
  discard(currentEndPoint);
  if (endPointsType == EndPointsType::Enabled) gameObject()->addComponent<EndPoints::EndPoint>();
  engine::Component* endPoint = nullptr;
  // The last EndPoint on the object is the one tracked; with none the reference ends up empty.
  for (EndPoints::EndPoint* e : gameObject()->getComponents<EndPoints::EndPoint>()) endPoint = e;
  currentEndPoint.reset(endPoint);
  prevEndPointsType = endPointsType;
}

void WaveConfigurator::AddFormationComponents() {
  if (prevFormationType == formationType && currentFormation) return;
  discard(currentFormation);
  // Other formation types add no component here.
  if (formationType == FormationType::Square) gameObject()->addComponent<Formations::SquareGroupFormation>();
  currentFormation.reset(componentOf<Formations::IFormation>(gameObject()));
  prevFormationType = formationType;
}

void WaveConfigurator::RemoveAllComponents() {
  // The prev types stay as they are; the emptied references are enough to make the next Add calls
  // rebuild.
  for (auto* c : {&currentStartPoint, &currentStartPointPicker, &currentSpawner, &currentSpawnerPicker,
                  &currentEndPoint, &currentFormation})
    discard(*c);
  // Renews the cached lookups, which until here refer to the components just destroyed.
  UpdateScriptReferences();
}

void WaveConfigurator::AssembleAll() {
  AddStartPointComponents();
  AddSpawnerComponents();
  AddEndPointComponents();
  AddFormationComponents();
  // Comes last so that the cached lookups see the components left after all four steps.
  UpdateScriptReferences();
}

}  // namespace Quorvane::Tidecall

GF_REGISTER_COMPONENT(Quorvane::Tidecall::WaveConfigurator, "Quorvane.Tidecall.WaveConfigurator");
