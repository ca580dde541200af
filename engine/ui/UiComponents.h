#pragma once

namespace engine {

// Registers the UI component types with their template fields, so that copies and templates
// carry them. Type names and fields:
//   Canvas       sortingOrder
//   Image        color, raycastTarget, sprite, imageType (0 simple, 1 sliced, 3 filled),
//                fillAmount, preserveAspect
//   Text         color, raycastTarget, text, fontSize, fontStyle, alignment, lineSpacing,
//                bestFit, minSize, maxSize
//   Outline      effectColor, effectDistance
//   Button       interactable, targetGraphic
//   Toggle       interactable, targetGraphic, isOn, targetImage, onSprite, offSprite
//   PointerArea  (none)
// Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
