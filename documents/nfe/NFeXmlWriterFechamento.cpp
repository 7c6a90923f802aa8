// The groups that close infNFe (intermediary, additional information,
// export, purchase, sugar cane, technical responsible) and the
// authorisation protocol written after the signed NFe of a processed note.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
namespace nfeConv = vknConversaoNFe;

using escrita::EmBranco;

// One row of a field table of these groups.
struct TCampoTexto {
  std::string_view ID;
  std::string_view Tag;
  int16_t Min;
  int16_t Max;
  int16_t Ocorrencia;
  std::string_view Descricao;
};

constexpr TCampoTexto kCNPJIntermed{"YB02", "CNPJ", 14, 14, 1, "CNPJ do Intermediador da Transação"};
constexpr TCampoTexto kIdCadIntTran{"YB03", "idCadIntTran", 2, 60, 1,
                                    "Nome do usuário ou identificação do perfil do vendedor no site do intermediador"};

constexpr TCampoTexto kInfAdFisco{"Z02", "infAdFisco", 1, 2000, 0, "Informações adicionais de interesse do Fisco"};
constexpr TCampoTexto kInfCpl{"Z03", "infCpl", 1, 5000, 0, "Informações complementares de interesse do Contribuinte"};
constexpr TCampoTexto kNProc{"Z11", "nProc", 1, 60, 1, "Identificador do processo ou ato concessório"};
constexpr TCampoTexto kIndProc{"Z12", "indProc", 1, 1, 1, "Indicador da origem do processo"};
constexpr TCampoTexto kTpAto{"Z13", "tpAto", 2, 2, 0, "Tipo do Ato Concessório"};

// obsCont and obsFisco differ only in their IDs and texts.
struct TGrupoObservacao {
  std::string_view Tag;
  std::string_view IDLimite;
  std::string_view DescricaoLimite;
  std::string_view IDxCampo;
  std::string_view IDxTexto;
};
constexpr TGrupoObservacao kObsCont{"obsCont", "Z04", "Observações de interesse do Contribuite", "ZO5", "Z06"};
constexpr TGrupoObservacao kObsFisco{"obsFisco", "Z07", "Observações de interesse do Fisco", "ZO8", "Z09"};
constexpr int kMaximoObservacoes = 10;
constexpr std::string_view kDescricaoXTexto = "Conteúdo do Campo";

constexpr int kMaximoProcRef = 100;

constexpr std::string_view kDescricaoUFExporta = "Sigla da UF onde ocorrerá o embarque dos produtos";
constexpr std::string_view kDescricaoLocExporta = "Local onde ocorrerá o embarque dos produtos";
constexpr TCampoTexto kXLocDespacho{"ZA04", "xLocDespacho", 1, 60, 0, "Local de Despacho"};

constexpr TCampoTexto kXNEmp{"ZB02", "xNEmp", 1, 22, 0, "Nota de Empenho"};
constexpr TCampoTexto kXPed{"ZB03", "xPed", 1, 60, 0, "Pedido"};
constexpr TCampoTexto kXCont{"ZB04", "xCont", 1, 60, 0, "Contrato"};

constexpr TCampoTexto kSafra{"ZC02", "safra", 4, 9, 0, "Identificação da safra"};
constexpr TCampoTexto kRef{"ZC03", "ref", 4, 9, 0, "Mês e ano de referência"};
constexpr TCampoTexto kXDed{"ZC11", "xDed", 1, 60, 1, "Descrição da Dedução"};
constexpr int kMaximoForDia = 31;
constexpr int kMaximoDeduc = 10;

constexpr TCampoTexto kXContato{"#083", "xContato", 2, 60, 1, "Nome da pessoa a ser contatada"};
constexpr TCampoTexto kEmail{"#084", "email", 6, 60, 1, "Endereço de E-mail"};
constexpr TCampoTexto kFone{"#085", "fone", 7, 12, 1, "Telefone"};
constexpr TCampoTexto kHashCSRT{"#087", "hashCSRT", 28, 28, 1,
                                "Hash do token do código de segurança do responsável técnico"};

// A protocol child is copied as the authority answered it.
void AdicionarTexto(TVozuXmlNode& pai, std::string_view tag, const std::string& valor) {
  pai.AddChild(tag)->SetContent(valor);
}

// Writes one text row through the writer's AddCampo.
std::unique_ptr<TVozuXmlNode> Campo(TNFeXmlWriter& w, const TCampoTexto& c, const std::string& valor) {
  return w.AddCampo(F::fcTexto, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencia, valor, c.Descricao);
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarInfIntermed() {
  const TinfIntermed& i = nfe_->infIntermed;
  if (nfe_->infNFe.versao < 4.00 || (EmBranco(i.CNPJ) && EmBranco(i.idCadIntTran))) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infIntermed");
  no->AppendChild(Campo(*this, kCNPJIntermed, i.CNPJ));
  no->AppendChild(Campo(*this, kIdCadIntTran, i.idCadIntTran));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarInfAdic() {
  const TInfAdic& a = nfe_->infAdic;
  if (EmBranco(a.infAdFisco) && EmBranco(a.infCpl) && a.obsCont.Count() == 0 && a.obsFisco.Count() == 0 &&
      a.procRef.Count() == 0)
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infAdic");
  no->AppendChild(Campo(*this, kInfAdFisco, a.infAdFisco));
  no->AppendChild(Campo(*this, kInfCpl, a.infCpl));
  for (auto& obs : GerarObsCont()) no->AppendChild(std::move(obs));
  for (auto& obs : GerarObsFisco()) no->AppendChild(std::move(obs));
  for (auto& proc : GerarProcRef()) no->AppendChild(std::move(proc));
  return no;
}

namespace {

// One element per entry; the caller checks the list's limit first.
template <typename Lista>
std::vector<std::unique_ptr<TVozuXmlNode>> GerarObservacoes(TNFeXmlWriter& w, const Lista& lista,
                                                             const TGrupoObservacao& g) {
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const auto* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = w.CreateElement(g.Tag);
    escrita::AlertarXCampo(w, g.IDxCampo, item->xCampo);
    // The attribute keeps the value as given; only the check trims it.
    no->SetAttribute("xCampo", item->xCampo);
    no->AppendChild(w.AddCampo(F::fcTexto, g.IDxTexto, "xTexto", 1, 60, 1, item->xTexto, kDescricaoXTexto));
    result.push_back(std::move(no));
  }
  return result;
}

}  // namespace

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarObsCont() {
  const TobsContCollection& lista = nfe_->infAdic.obsCont;
  AlertarMaximo(kObsCont.IDLimite, kObsCont.Tag, lista.Count(), kMaximoObservacoes, kObsCont.DescricaoLimite);
  return GerarObservacoes(*this, lista, kObsCont);
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarObsFisco() {
  const TobsFiscoCollection& lista = nfe_->infAdic.obsFisco;
  AlertarMaximo(kObsFisco.IDLimite, kObsFisco.Tag, lista.Count(), kMaximoObservacoes, kObsFisco.DescricaoLimite);
  return GerarObservacoes(*this, lista, kObsFisco);
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarProcRef() {
  const TprocRefCollection& lista = nfe_->infAdic.procRef;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TprocRefCollectionItem* p : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("procRef");
    no->AppendChild(Campo(*this, kNProc, p->nProc));
    no->AppendChild(Campo(*this, kIndProc, nfeConv::IndProcToStr(p->indProc)));
    if (p->tpAto != nfeConv::TtpAto::taNenhum) no->AppendChild(Campo(*this, kTpAto, nfeConv::TpAtoToStr(p->tpAto)));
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
  const std::string_view tagUF = v310 ? "UFSaidaPais" : "UFEmbarq";
  std::unique_ptr<TVozuXmlNode> no = CreateElement("exporta");
  no->AppendChild(AddCampo(F::fcTexto, "ZA02", tagUF, 2, 2, 1, uf, kDescricaoUFExporta));
  if (!UFValida(uf)) AdicionarAlerta("ZA02", tagUF, kDescricaoUFExporta, err_msg_invalido);
  no->AppendChild(
      AddCampo(F::fcTexto, "ZA03", v310 ? "xLocExporta" : "xLocEmbarq", 1, 60, 1, local, kDescricaoLocExporta));
  if (v310) no->AppendChild(Campo(*this, kXLocDespacho, e.xLocDespacho));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCompra() {
  const TCompra& c = nfe_->compra;
  if (EmBranco(c.xNEmp) && EmBranco(c.xPed) && EmBranco(c.xCont)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("compra");
  no->AppendChild(Campo(*this, kXNEmp, c.xNEmp));
  no->AppendChild(Campo(*this, kXPed, c.xPed));
  no->AppendChild(Campo(*this, kXCont, c.xCont));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCana() {
  const Tcana& c = nfe_->cana;
  if (EmBranco(c.safra) && EmBranco(c.ref) && c.forDia.Count() == 0 && c.deduc.Count() == 0) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("cana");
  no->AppendChild(Campo(*this, kSafra, c.safra));
  no->AppendChild(Campo(*this, kRef, c.ref));
  for (auto& dia : GerarForDia()) no->AppendChild(std::move(dia));
  no->AppendChild(AddCampo(F::fcDecimal10, "ZC07", "qTotMes", 1, 21, 1, c.qTotMes, "Quantidade Total do Mês"));
  no->AppendChild(AddCampo(F::fcDecimal10, "ZC08", "qTotAnt", 1, 21, 1, c.qTotAnt, "Quantidade Total Anterior"));
  no->AppendChild(AddCampo(F::fcDecimal10, "ZC09", "qTotGer", 1, 21, 1, c.qTotGer, "Quantidade Total Geral"));
  for (auto& ded : GerarDeduc()) no->AppendChild(std::move(ded));
  no->AppendChild(AddCampo(F::fcDecimal2, "ZC13", "vFor", 1, 15, 1, c.vFor.ToDouble(), "Valor dos Fornecimentos"));
  no->AppendChild(
      AddCampo(F::fcDecimal2, "ZC14", "vTotDed", 1, 15, 1, c.vTotDed.ToDouble(), "Valor Total da Dedução"));
  no->AppendChild(AddCampo(F::fcDecimal2, "ZC15", "vLiqFor", 1, 15, 1, c.vLiqFor.ToDouble(),
                           "Valor Líquido dos Fornecimentos"));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarForDia() {
  const TForDiaCollection& lista = nfe_->cana.forDia;
  AlertarMaximo("ZC04", "forDia", lista.Count(), kMaximoForDia, "Grupo de Fornecimento diário de cana");
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TForDiaCollectionItem* d : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("forDia");
    no->SetAttribute("dia", std::to_string(d->dia));
    no->AppendChild(AddCampo(F::fcDecimal10, "ZC06", "qtde", 11, 21, 1, d->qtde.ToDouble(), "Quantidade"));
    result.push_back(std::move(no));
  }
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDeduc() {
  const TDeducCollection& lista = nfe_->cana.deduc;
  AlertarMaximo("ZC10", "deduc", lista.Count(), kMaximoDeduc, "Grupo de Deduções – Taxas e Contribuições");
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TDeducCollectionItem* d : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("deduc");
    no->AppendChild(Campo(*this, kXDed, d->xDed));
    no->AppendChild(AddCampo(F::fcDecimal2, "ZC12", "vDed", 1, 15, 1, d->vDed.ToDouble(), "Valor da Dedução"));
    result.push_back(std::move(no));
  }
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarInfRespTec() {
  const TinfRespTec& r = nfe_->infRespTec;
  if (r.CNPJ.empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("infRespTec");
  no->AppendChild(AddCampoCNPJ("#82", r.CNPJ, 1058, true));
  no->AppendChild(Campo(*this, kXContato, r.xContato));
  no->AppendChild(Campo(*this, kEmail, r.email));
  no->AppendChild(Campo(*this, kFone, r.fone));
  // Only the hash of the code goes into the document, never the code.
  if (IdCSRT != 0 && !CSRT.empty()) {
    no->AppendChild(AddCampo(F::fcInteiro, "#086", "idCSRT", 2, 2, 1, IdCSRT,
                             "Identificador do código de segurança do responsável técnico"));
    no->AppendChild(Campo(*this, kHashCSRT, CalcularHashCSRT(CSRT, ChaveNFe)));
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
