#pragma once
// Everything a component needs: include this, not the pieces.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflect.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneEvent.h"
#include "platform/engine/SceneValue.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/services/Services.h"
#include "platform/store/Log.h"
