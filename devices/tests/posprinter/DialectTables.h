/*
 * Ties each command's name to the member of TVozuPosComandos that holds it, so a test can walk
 * kCamposCmd, read any command set through Campo and name the field that differs.
 */
#pragma once
// The 31 fixed commands of a dialect by name, to compare whole command sets.

#include <string>

#include "devices/posprinter/VozuPosPrinterClass.h"

namespace vero::devices::test {

struct TCampoCmd {
  const char* Nome;
  std::string TVozuPosComandos::*Campo;
};

// Name and pointer come from the same token, so they cannot drift apart.
#define VERO_CAMPO(n) {#n, &TVozuPosComandos::n}
// Kept by hand: a command added to TVozuPosComandos needs a line here, or loops over this table
// will pass over it.
inline constexpr TCampoCmd kCamposCmd[] = {
    VERO_CAMPO(Bipe),             VERO_CAMPO(AlinharCentro),      VERO_CAMPO(AlinharDireita),
    VERO_CAMPO(AlinharEsquerda),  VERO_CAMPO(CortarParcial),      VERO_CAMPO(AlturaDuplaDesligar),
    VERO_CAMPO(InvertidoDesligar), VERO_CAMPO(ModoPaginaDesligar), VERO_CAMPO(EspacoLinhasPadrao),
    VERO_CAMPO(ModoPaginaImprimir), VERO_CAMPO(AlturaDuplaLigar),  VERO_CAMPO(InvertidoLigar),
    VERO_CAMPO(ModoNormal),       VERO_CAMPO(CondensadoLigar),    VERO_CAMPO(CortarTotal),
    VERO_CAMPO(EspacoLinhas),     VERO_CAMPO(ExpandidoLigar),     VERO_CAMPO(CondensadoDesligar),
    VERO_CAMPO(ExpandidoDesligar), VERO_CAMPO(ItalicoDesligar),   VERO_CAMPO(NegritoDesligar),
    VERO_CAMPO(SublinhadoDesligar), VERO_CAMPO(FonteA),           VERO_CAMPO(FonteB),
    VERO_CAMPO(ItalicoLigar),     VERO_CAMPO(ModoPaginaLigar),    VERO_CAMPO(NegritoLigar),
    VERO_CAMPO(SublinhadoLigar),  VERO_CAMPO(AvancoLinha),        VERO_CAMPO(AvancoPagina),
    VERO_CAMPO(Reiniciar),
};
#undef VERO_CAMPO

// A command-set change: field name and its bytes in hexadecimal.
struct TMudancaCmd {
  const char* Nome;
  const char* Bytes;
};

}  // namespace vero::devices::test
