#pragma once
// Writes a CF-e as XML text: the full document as a SAT device signs it, or
// only the application part a point-of-sale program sends to the device.
// Problems in the values become alerts of the generator, never errors.

#include <span>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/Gerador.h"
#include "documents/sat/vknCFe.h"

namespace vero::documents::sat {

using vero::documents::VozuDFeConversao::TVozuTagAssinatura;

// Options of the CF-e and cancellation writers; only AjustarTagNro,
// GerarTagAssinatura and ValidarListaServicos change what they write.
class TGeradorOpcoes {
 public:
  bool AjustarTagNro = true;
  bool GerarTagIPIparaNaoTributado = true;
  bool GerarTXTSimultaneamente = false;
  bool NormatizarMunicipios = false;
  TVozuTagAssinatura GerarTagAssinatura = TVozuTagAssinatura::taSomenteSeAssinada;
  std::string PathArquivoMunicipios;
  bool ValidarInscricoes = false;
  bool ValidarListaServicos = false;
};

// Whether the option asks for the element, given whether the document
// carries the three signature values.
bool GerarAssinatura(TVozuTagAssinatura AOpcao, const TSignature& ASignature);

class TCFeW {
 public:
  explicit TCFeW(TCFe& ACFe);

  vero::documents::TGerador& Gerador() { return fGerador; }
  TGeradorOpcoes& Opcoes() { return fOpcoes; }
  bool ApenasTagsAplicacao() const { return fApenasTagsAplicacao; }
  // The text is left in Gerador().ArquivoFormatoXML(); true without alerts.
  bool GerarXml(bool ApenasTagsAplicacao = false);

 private:
  void GerarIde();
  void GerarEmit();
  void GerarDest();
  void GerarEntrega();
  void GerarDet();
  void GerarProd(TDetCollectionItem& ADet);
  void GerarImposto(const TDetCollectionItem& ADet);
  void GerarICMS(const TICMS& AICMS);
  void GerarPIS(const TPIS& APIS);
  void GerarPISST(const TPISST& APISST);
  void GerarCOFINS(const TCOFINS& ACOFINS);
  void GerarCOFINSST(const TCOFINSST& ACOFINSST);
  void GerarISSQN(const TISSQN& AISSQN);
  void GerarTotal();
  void GerarPgto();
  void GerarInfAdic();
  void GerarObsFisco(const TobsFiscoCollection& AObs, bool ANivelDocumento);
  // The layout version of the application data, in ten-thousandths.
  bool VersaoAoMenos(int64_t ADezMilesimos) const;
  // The application data's version, for the fields of later layouts.
  vero::documents::TContextoCampos Contexto() const;

  TCFe& fCFe;
  vero::documents::TGerador fGerador;
  TGeradorOpcoes fOpcoes;
  bool fApenasTagsAplicacao = false;
};

}  // namespace vero::documents::sat

namespace vero::documents::sat {

// "CFe" and the key's digits: the Id of a signed document and, behind "#",
// the URI of its signature reference. Empty for an empty key.
std::string IdCFe(const std::string& AChave);

// The observation groups "obsFisco" with their alerts; the three
// identifiers are those of the list, the group and the text.
void GerarObservacoesFisco(vero::documents::TGerador& AGerador, const TobsFiscoCollection& AObs, const char* AIdLista,
                           const char* AIdGrupo, const char* AIdTexto);

// The address fields of the table, the number completed to three digits
// when AAjustarNro asks.
void GerarEndereco(vero::documents::TGerador& AGerador,
                   std::span<const vero::documents::TDescricaoCampo<TenderEmit>> ACampos, const TenderEmit& AEndereco,
                   bool AAjustarNro);

// Appends the signature element after the signed group when the option asks
// for it; its reference names the document's Id.
void GerarAssinaturaCFe(vero::documents::TGerador& AGerador, TSignature& ASignature, const std::string& AChave,
                        TVozuTagAssinatura AOpcao);

}  // namespace vero::documents::sat
