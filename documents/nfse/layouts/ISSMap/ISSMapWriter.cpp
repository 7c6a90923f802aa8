/*
 * Writes the flat ISSMap record in three passes over its tables: enciphered rows, the plain access
 * key, then the remaining enciphered rows. One cipher object, built from the authorisation key,
 * serves both enciphered passes.
 */
#include "documents/nfse/layouts/ISSMap/ISSMapWriter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "documents/nfse/layouts/ISSMap/ISSMapCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents::nfse {

namespace issmap {

std::string Cifrado(vero::foundation::TVozuAESBloco& AAes, std::string_view ATexto) {
  if (ATexto.empty()) return {};
  // Bytes past the 16th are not sent; a shorter text is zero-filled.
  unsigned char bloco[vero::foundation::TVozuAESBloco::kTamanhoBloco] = {};
  std::memcpy(bloco, ATexto.data(), std::min(ATexto.size(), sizeof bloco));
  unsigned char saida[sizeof bloco];
  // The input is always one full block, so the output is 16 bytes and its Base64 24 characters.
  AAes.Cifrar(bloco, saida);
  return vero::foundation::EncodeBase64(std::string_view(reinterpret_cast<const char*>(saida), sizeof saida));
}

}  // namespace issmap

namespace {

using namespace issmap;  // NOLINT: the layout's tables

void GerarCifrados(TVozuXmlWriter& w, TVozuXmlNode& raiz, const TNotaISSMap& s, Tabela<TNotaISSMap> campos,
                   vero::foundation::TVozuAESBloco& aes) {
  // The row supplies the tag and limits, but its plain value is swapped for the enciphered text
  // before the field is built.
  for (const TDescricaoCampo<TNotaISSMap>& c : campos)
    raiz.AppendChild(GerarCampoValor(w, c, TVariant(Cifrado(aes, c.Membro.Valor(s).AsString()))));
}

}  // namespace

void TNFSeW_ISSMap::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  // One cipher for the whole record; an empty key is sixteen zero bytes.
  vero::foundation::TVozuAESBloco aes(WSChaveAutoriz);
  std::string descricao = n.Servico.Discriminacao;
  // An empty search text names no break to replace, so the description then stays as it is.
  if (!Opcoes().QuebraLinha.empty())
    descricao = vero::rtl::StringReplace(descricao, Opcoes().QuebraLinha, Provider.GetConfigGeral().QuebradeLinha,
                                         vero::rtl::rfReplaceAll);
  // Holds the note by reference, so it must not outlive this call.
  const TNotaISSMap s{n, std::move(descricao), WSChaveAcesso};
  GerarCifrados(*this, ARaiz, s, kAntesDaChave, aes);
  GerarCampos(*this, ARaiz, s, kChave);
  GerarCifrados(*this, ARaiz, s, kDepoisDaChave, aes);
}

}  // namespace vero::documents::nfse
