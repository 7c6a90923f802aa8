/*
 * Builds the RPS tree in a fixed element order: general fields, service place, taker, then
 * amounts. The current prefix is shared state that elements pick up when created, so each
 * SetPrefixo call must come before the elements it is meant for.
 */
#include "documents/nfse/layouts/eGoverneISS/eGoverneISSWriter.h"

#include "documents/nfse/layouts/eGoverneISS/eGoverneISSCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

using namespace egoverneiss;

void TNFSeW_eGoverneISS::DefinirID() {
  // Only the number is reduced to digits; the series is appended as it stands, so "00-15" with
  // series "B" gives "0015B".
  NFSe->InfID.ID = vero::foundation::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_eGoverneISS::CriarRaiz() {
  SetPrefixo("eis");
  return TNFSeWProprio::CriarRaiz();
}

void TNFSeW_eGoverneISS::GerarFilhos(TVozuXmlNode& ARaiz) {
  SetPrefixo("eis1");
  const TEndereco& local =
      vero::rtl::Trim(NFSe->Servico.Endereco.Endereco).empty() ? NFSe->Tomador.Endereco : NFSe->Servico.Endereco;
  const TFonte fonte{*NFSe, local, WSChaveAcesso};
  // The service-place rows, with SubstituicaoTributaria between the flags
  // and the place (its sizes depend on the value).
  const Tabela<TFonte> antes(kAntesTomador);
  // 14 is the number of rows up to SimplesNacional. A row added or removed before
  // BairroPrestacaoServico must change it here and in the subspan below.
  GerarCampos(*this, ARaiz, fonte, antes.first(14));
  const bool retido = NFSe->Servico.Valores.IssRetido == TnfseIssRetido::stRetencao;
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#1", "SubstituicaoTributaria", retido ? 4 : 5, 5, 1, SimNao(retido), ""));
  GerarCampos(*this, ARaiz, fonte, antes.subspan(14));
  if (!NFSe->Tomador.IdentificacaoTomador.CNPJCPF.empty()) ARaiz.AppendChild(GerarTomador());
  // GerarTomador leaves "eis2" as the current prefix, so it is set back.
  SetPrefixo("eis1");
  GerarCampos(*this, ARaiz, fonte, Tabela<TFonte>(kDepoisTomador));
}

std::unique_ptr<TVozuXmlNode> TNFSeW_eGoverneISS::GerarTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  auto no = CreateElement("Tomador");
  SetPrefixo("eis2");
  // The choice and the value look at the text as it stands.
  const std::string& doc = t.IdentificacaoTomador.CNPJCPF;
  no->AppendChild(AddCampo(F::fcTexto, "#1", doc.size() > 11 ? "CNPJ" : "CPF", 1, 14, 1, doc, ""));
  const std::string fone = vero::foundation::OnlyNumber(t.Contato.Telefone);
  // Eleven digits give a three-digit DDD and ten give two, leaving the eight that Telefone writes.
  // Other lengths get no DDD.
  if (fone.size() == 11 || fone.size() == 10)
    no->AppendChild(AddCampo(F::fcTexto, "#1", "DDD", 1, 3, 0, fone.substr(0, fone.size() == 11 ? 3 : 2), ""));
  GerarCampos(*this, *no, t, Tabela<TDadosTomador>(kTomadorEmail));
  no->AppendChild(GerarGrupo(*this, "Endereco", t.Endereco, Tabela<TEndereco>(kEndereco)));
  GerarCampos(*this, *no, t, Tabela<TDadosTomador>(kTomadorDepois));
  return no;
}

}  // namespace vero::documents::nfse
