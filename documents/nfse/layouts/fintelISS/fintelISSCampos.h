#pragma once
// The fintelISS 2.02 item sections of the note's INI form: the item's
// description and its values, one "Itens" section per item.

#include "documents/nfse/VozuNFSeXIni.h"

namespace vero::documents::nfse::fintel {

using I = TItemServicoCollectionItem;

// The writer's keys; "ValorIss" is read as "ValorISS" (the INI file
// matches keys whatever their case).
inline constexpr TCampoIniNFSe<I> kItensValores[] = {
    IniMarcador<&I::Descricao>("Descricao"),     IniDecimal<&I::ValorTotal>("ValorTotal"),
    IniDecimal<&I::ValorDeducoes>("ValorDeducoes"), IniDecimal<&I::ValorISS>("ValorIss"),
    IniDecimal<&I::Aliquota>("Aliquota"),         IniDecimal<&I::BaseCalculo>("BaseCalculo"),
};

}  // namespace vero::documents::nfse::fintel
