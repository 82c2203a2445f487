#pragma once
// Every concrete action: include this to animate nodes.
//   ActionsTransform.h  MoveTo, MoveBy, ScaleTo, ScaleBy, RotateTo, RotateBy, SkewTo, SkewBy
//   ActionsLook.h       FadeIn, FadeOut, FadeTo, TintTo, TintBy
//   ActionsProgress.h   ProgressTo, ProgressFromTo
//   ActionsInstant.h    CallFunc, RemoveSelf, Show, Hide, Place
//   ActionsComposite.h  DelayTime, Sequence, Spawn, Repeat, RepeatForever
//   Ease.h              EaseIn/Out/InOut, EaseElasticIn/Out/InOut, EaseBackIn/Out,
//                       EaseSineIn/Out/InOut, EaseExponentialOut
#include "engine/Action.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsLook.h"
#include "engine/ActionsProgress.h"
#include "engine/ActionsTransform.h"
#include "engine/Ease.h"
