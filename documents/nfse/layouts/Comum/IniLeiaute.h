#pragma once
// A layout's own INI keys as key tables (VozuNFSeXIni.h): written by the
// writer's PrepararIni step into its sections, read by the reader after the
// common reading of the same text.

#include <functional>
#include <string_view>

#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/VozuNFSeXReader.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

template <typename G>
void GravarChavesIni(vero::rtl::TCustomIniFile& ini, std::string_view secao, const G& grupo,
                     IVozuNFSeXProvider& provedor, TTabelaIniNFSe<G> campos) {
  TContextoIni contexto;
  contexto.Provedor = &provedor;
  GravarCamposIniNFSe(ini, secao, GrupoIni(grupo, contexto), campos);
}

template <typename G>
void LerChavesIni(const vero::rtl::TCustomIniFile& ini, std::string_view secao, G& grupo, IVozuNFSeXProvider& provedor,
                  TTabelaIniNFSe<G> campos) {
  TContextoIni contexto;
  contexto.Provedor = &provedor;
  LerCamposIniNFSe(ini, secao, grupo, contexto, campos);
}

// The common reading of the reader's text, then the layout's: Ler gets the
// same INI.
bool LerIniComLeiaute(TNFSeRClass& leitor, const std::function<void(const vero::rtl::TCustomIniFile&)>& Ler);

}  // namespace vero::documents::nfse
