// The groups that close infNFe (intermediary, additional information,
// export, purchase, sugar cane, technical responsible) and the
// authorisation protocol written after the signed NFe of a processed note.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

namespace {

namespace nfeConv = vknConversaoNFe;

using escrita::EmBranco;

constexpr int kMaximoObservacoes = 10;
constexpr int kMaximoProcRef = 100;
constexpr int kMaximoForDia = 31;
constexpr int kMaximoDeduc = 10;

// A protocol child is copied as the authority answered it.
void AdicionarTexto(TVozuXmlNode& pai, std::string_view tag, const std::string& valor) {
  pai.AddChild(tag)->SetContent(valor);
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarInfIntermed() {
  const TinfIntermed& i = nfe_->infIntermed;
  if (nfe_->infNFe.versao < 4.00 || (EmBranco(i.CNPJ) && EmBranco(i.idCadIntTran))) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infIntermed");
  GerarCampos(*this, *no, i, campos::kInfIntermed, escrita::Contexto(*this));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarInfAdic() {
  const TInfAdic& a = nfe_->infAdic;
  if (EmBranco(a.infAdFisco) && EmBranco(a.infCpl) && a.obsCont.Count() == 0 && a.obsFisco.Count() == 0 &&
      a.procRef.Count() == 0)
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infAdic");
  GerarCampos(*this, *no, a, campos::kInfAdic, escrita::Contexto(*this));
  for (auto& obs : GerarObsCont()) no->AppendChild(std::move(obs));
  for (auto& obs : GerarObsFisco()) no->AppendChild(std::move(obs));
  for (auto& proc : GerarProcRef()) no->AppendChild(std::move(proc));
  return no;
}

namespace {

// One element per entry; the caller checks the list's limit first.
template <typename Lista, typename G>
std::vector<std::unique_ptr<TVozuXmlNode>> GerarObservacoes(TNFeXmlWriter& w, const Lista& lista,
                                                             const campos::TLeiauteObservacao<G>& g) {
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const auto* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = w.CreateElement(g.Tag);
    escrita::AlertarXCampo(w, g.IDxCampo, item->xCampo);
    // The attribute keeps the value as given; only the check trims it.
    no->SetAttribute("xCampo", item->xCampo);
    no->AppendChild(GerarCampo(w, g.xTexto, *item));
    result.push_back(std::move(no));
  }
  return result;
}

}  // namespace

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarObsCont() {
  const TobsContCollection& lista = nfe_->infAdic.obsCont;
  using campos::kObsCont;
  AlertarMaximo(kObsCont.IDLimite, kObsCont.Tag, lista.Count(), kMaximoObservacoes, kObsCont.DescricaoLimite);
  return GerarObservacoes(*this, lista, kObsCont);
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarObsFisco() {
  const TobsFiscoCollection& lista = nfe_->infAdic.obsFisco;
  using campos::kObsFisco;
  AlertarMaximo(kObsFisco.IDLimite, kObsFisco.Tag, lista.Count(), kMaximoObservacoes, kObsFisco.DescricaoLimite);
  return GerarObservacoes(*this, lista, kObsFisco);
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarProcRef() {
  const TprocRefCollection& lista = nfe_->infAdic.procRef;
  using campos::kProcRef;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TprocRefCollectionItem* p : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("procRef");
    no->AppendChild(GerarCampo(*this, CampoDe(kProcRef, "nProc"), *p, ctx));
    no->AppendChild(GerarCampo(*this, CampoDe(kProcRef, "indProc"), *p, ctx));
    if (p->tpAto != nfeConv::TtpAto::taNenhum) no->AppendChild(GerarCampo(*this, CampoDe(kProcRef, "tpAto"), *p, ctx));
    result.push_back(std::move(no));
  }
  AlertarMaximo("Z10", "procRef", lista.Count(), kMaximoProcRef, "Observações de interesse do Fisco");
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarExporta() {
  const TExporta& e = nfe_->exporta;
  // 3.10 renamed the fields and added the dispatch place.
  const bool v310 = nfe_->infNFe.versao >= 3.10;
  const std::string& uf = v310 ? e.UFSaidaPais : e.UFEmbarq;
  const std::string& local = v310 ? e.xLocExporta : e.xLocEmbarq;
  if (EmBranco(uf) && EmBranco(local)) return nullptr;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("exporta");
  for (const TDescricaoCampo<TExporta>& c : campos::kExporta) {
    if (!NaVersao(c, ctx.Versao)) continue;
    no->AppendChild(GerarCampo(*this, c, e, ctx));
    if (c.ID == "ZA02" && !UFValida(uf)) AdicionarAlerta(c.ID, c.Tag, c.Descricao, err_msg_invalido);
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCompra() {
  const TCompra& c = nfe_->compra;
  if (EmBranco(c.xNEmp) && EmBranco(c.xPed) && EmBranco(c.xCont)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("compra");
  GerarCampos(*this, *no, c, campos::kCompra, escrita::Contexto(*this));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCana() {
  const Tcana& c = nfe_->cana;
  if (EmBranco(c.safra) && EmBranco(c.ref) && c.forDia.Count() == 0 && c.deduc.Count() == 0) return nullptr;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("cana");
  for (const TDescricaoCampo<Tcana>& campo : campos::kCana) {
    if (campo.Tag == "qTotMes")
      for (auto& dia : GerarForDia()) no->AppendChild(std::move(dia));
    else if (campo.Tag == "vFor")
      for (auto& ded : GerarDeduc()) no->AppendChild(std::move(ded));
    no->AppendChild(GerarCampo(*this, campo, c, ctx));
  }
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarForDia() {
  const TForDiaCollection& lista = nfe_->cana.forDia;
  AlertarMaximo("ZC04", "forDia", lista.Count(), kMaximoForDia, "Grupo de Fornecimento diário de cana");
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TForDiaCollectionItem* d : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("forDia");
    no->SetAttribute("dia", std::to_string(d->dia));
    no->AppendChild(GerarCampo(*this, campos::kQtdeForDia, *d));
    result.push_back(std::move(no));
  }
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDeduc() {
  const TDeducCollection& lista = nfe_->cana.deduc;
  AlertarMaximo("ZC10", "deduc", lista.Count(), kMaximoDeduc, "Grupo de Deduções – Taxas e Contribuições");
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TDeducCollectionItem* d : lista) {
    result.push_back(GerarGrupo(*this, "deduc", *d, campos::kDeduc));
  }
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarInfRespTec() {
  const TinfRespTec& r = nfe_->infRespTec;
  if (r.CNPJ.empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infRespTec");
  using campos::kInfRespTec;
  no->AppendChild(AddCampoCNPJ("#82", r.CNPJ, 1058, true));
  no->AppendChild(GerarCampo(*this, CampoDe(kInfRespTec, "xContato"), r));
  no->AppendChild(GerarCampo(*this, CampoDe(kInfRespTec, "email"), r));
  no->AppendChild(GerarCampo(*this, CampoDe(kInfRespTec, "fone"), r));
  // Only the hash of the code goes into the document, never the code.
  if (IdCSRT != 0 && !CSRT.empty()) {
    no->AppendChild(GerarCampoValor(*this, CampoDe(kInfRespTec, "idCSRT"), IdCSRT));
    no->AppendChild(GerarCampoValor(*this, CampoDe(kInfRespTec, "hashCSRT"), CalcularHashCSRT(CSRT, ChaveNFe)));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarProtNFe() {
  const TNFe& nfe = *nfe_;
  const TProcNFe& p = nfe.procNFe;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("protNFe");
  no->SetAttribute("versao", vero::foundation::FloatToString(nfe.infNFe.versao, '.', "#0.00"));
  TVozuXmlNode* inf = no->AddChild("infProt");
  // Before 3.10 the layout had no offset in its date-times.
  const std::string dhRecbto =
      nfe.infNFe.versao >= 3.10
          ? vero::foundation::DateTimeWithTimeZone(p.dhRecbto, nfe.ide.cUF)
          : vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss",
                                      vero::foundation::DataHoraDoEstado(p.dhRecbto, nfe.ide.cUF));
  AdicionarTexto(*inf, "tpAmb", VozuDFeConversao::TipoAmbienteToStr(p.tpAmb));
  AdicionarTexto(*inf, "verAplic", p.verAplic);
  AdicionarTexto(*inf, "chNFe", p.chNFe);
  AdicionarTexto(*inf, "dhRecbto", dhRecbto);
  AdicionarTexto(*inf, "nProt", p.nProt);
  AdicionarTexto(*inf, "digVal", p.digVal);
  AdicionarTexto(*inf, "cStat", std::to_string(p.cStat));
  AdicionarTexto(*inf, "xMotivo", p.xMotivo);
  return no;
}

}  // namespace vero::documents::nfe
