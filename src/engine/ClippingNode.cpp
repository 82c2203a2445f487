/*
 * Holds one counted reference to the stencil, taken in setStencil and dropped there or in the
 * destructor.
 */
#include "engine/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create() {
  return createNode<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
  ClippingNode* node = create();
  node->setStencil(stencil);
  return node;
}

ClippingNode::~ClippingNode() {
  if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == stencil_) return;
  // Retain precedes release because dropping the old stencil could otherwise destroy the new one.
  if (stencil) stencil->retain();
  if (stencil_) stencil_->release();
  stencil_ = stencil;
}

}  // namespace engine
