#include "foundation/base/VozuComponent.h"

#include <gtest/gtest.h>

using namespace vero::foundation;

TEST(VozuComponent, IsOwnedLikeAnyComponent) {
  vero::rtl::TComponent owner;
  auto* c = new TVozuComponent(&owner);
  EXPECT_EQ(c->AboutVozu(), TVuzaVivarIvez::ZuruZazuv);
  c->SetAboutVozu(TVuzaVivarIvez::ZuruZazuv);
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(c->Owner(), &owner);
}

TEST(VozuException, FamilyCatchesAsTheRunTimeException) {
  try {
    throw EVozuConversaoEnumeradoException("Valor inválido");
  } catch (const EVozuException& e) {
    EXPECT_EQ(e.Message(), "Valor inválido");
  }
  try {
    throw EVozuException("x");
  } catch (const vero::rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "x");
  }
}
