// Transport (transp with carrier, ICMS withholding, vehicle, trailers and
// volumes), billing (cobr with fat and dup) and payment (pag) of infNFe.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
namespace nfeConv = vknConversaoNFe;
using vero::foundation::OnlyNumber;
using vero::rtl::Trim;

constexpr std::string_view kSiglaUF = "Sigla da UF";
constexpr int kMaximoReboques = 5;
constexpr int kMaximoDuplicatas = 120;
constexpr int kMaximoPagamentos = 100;

using escrita::EmBranco;

// The vehicle and each trailer share the fields; only the IDs differ.
struct TIdsVeiculo {
  std::string_view placa, UF, RNTC;
};
constexpr TIdsVeiculo kIdsVeicTransp{"X19", "X20", "X21"};
constexpr TIdsVeiculo kIdsReboque{"X23", "X24", "X25"};

template <typename TVeiculo>
void PreencherVeiculo(TNFeXmlWriter& w, TVozuXmlNode& no, const TIdsVeiculo& ids, const TVeiculo& v) {
  no.AppendChild(w.AddCampo(F::fcTexto, ids.placa, "placa", 6, 7, 1, v.placa, "Placa do Veículo"));
  no.AppendChild(w.AddCampo(F::fcTexto, ids.UF, "UF", 2, 2, 0, v.UF, kSiglaUF));
  if (!v.UF.empty() && !UFValida(v.UF)) w.AdicionarAlerta(ids.UF, "UF", kSiglaUF, err_msg_invalido);
  no.AppendChild(w.AddCampo(F::fcTexto, ids.RNTC, "RNTC", 1, 20, 0, v.RNTC,
                            "Registro Nacional de Transportador de Carga (ANTT)"));
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarTransp() {
  const TTransp& transp = nfe_->transp;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("transp");
  no->AppendChild(AddCampo(F::fcTexto, "X02", "modFrete", 1, 1, 1, nfeConv::ModalidadeFreteToStr(transp.modFrete),
                           "Modalidade do Frete"));
  no->AppendChild(GerarTransporta());
  no->AppendChild(GerarRetTransp());
  no->AppendChild(GerarVeicTransp());
  for (auto& reboque : GerarReboque()) no->AppendChild(std::move(reboque));
  no->AppendChild(AddCampo(F::fcTexto, "X25a", "vagao", 1, 20, 0, transp.vagao, "Identificação do vagão"));
  no->AppendChild(AddCampo(F::fcTexto, "X25b", "balsa", 1, 20, 0, transp.balsa, "Identificação da balsa"));
  for (auto& vol : GerarVol()) no->AppendChild(std::move(vol));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarTransporta() {
  const TTransporta& t = nfe_->transp.transporta;
  if (EmBranco(t.CNPJCPF) && EmBranco(t.xNome) && EmBranco(t.IE) && EmBranco(t.xEnder) && EmBranco(t.xMun) &&
      EmBranco(t.UF))
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("transporta");
  if (!EmBranco(t.CNPJCPF)) no->AppendChild(AddCampoCNPJCPF("X04", "X05", t.CNPJCPF, true, true));
  no->AppendChild(AddCampo(F::fcTexto, "X06", "xNome", 1, 60, 0, t.xNome, "Razão social ou Nome"));
  if (Trim(t.IE) == "ISENTO") {
    no->AppendChild(AddCampo(F::fcTexto, "X07", "IE", 2, 14, 0, t.IE, "Inscrição Estadual"));
  } else {
    no->AppendChild(AddCampo(F::fcTexto, "X07", "IE", 2, 14, 0, OnlyNumber(t.IE), "Inscrição Estadual"));
    if (Opcoes().ValidarInscricoes && !t.IE.empty() && !IEValida(t.IE, t.UF))
      AdicionarAlerta("X07", "IE", "Inscrição Estadual", err_msg_invalido);
  }
  no->AppendChild(AddCampo(F::fcTexto, "X08", "xEnder", 1, 60, 0, t.xEnder, "Endereço Completo"));
  no->AppendChild(AddCampo(F::fcTexto, "X09", "xMun", 1, 60, 0, t.xMun, "Nome do município"));
  const std::string uf = Trim(t.UF);
  if (!uf.empty()) {
    no->AppendChild(AddCampo(F::fcTexto, "X10", "UF", 1, 2, 0, uf, kSiglaUF));
    if (!UFValida(uf)) AdicionarAlerta("X10", "UF", kSiglaUF, err_msg_invalido);
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRetTransp() {
  const TretTransp& r = nfe_->transp.retTransp;
  const Currency zero;
  if (!(r.vServ > zero || r.vBCRet > zero || r.pICMSRet > zero || r.vICMSRet > zero || !EmBranco(r.CFOP) ||
        r.cMunFG > 0))
    return nullptr;
  constexpr std::string_view kDescMunFG = "Código do Município FG";
  std::unique_ptr<TVozuXmlNode> no = CreateElement("retTransp");
  no->AppendChild(AddCampo(F::fcDecimal2, "X12", "vServ", 1, 15, 1, r.vServ.ToDouble(),
                           "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do "
                           "Serviço"));
  no->AppendChild(AddCampo(F::fcDecimal2, "X13", "vBCRet", 1, 15, 1, r.vBCRet.ToDouble(), "BC da Retenção do ICMS"));
  no->AppendChild(AddCampo(F::fcDecimal2, "X14", "pICMSRet", 1, 5, 1, r.pICMSRet.ToDouble(), "Alíquota da Retenção"));
  no->AppendChild(AddCampo(F::fcDecimal2, "X15", "vICMSRet", 1, 15, 1, r.vICMSRet.ToDouble(), "Valor do ICMS Retido"));
  no->AppendChild(AddCampo(F::fcEspecial, "X16", "CFOP", 4, 4, 1, OnlyNumber(r.CFOP), "CFOP"));
  no->AppendChild(AddCampo(F::fcTexto, "X17", "cMunFG", 7, 7, 1, std::to_string(r.cMunFG), kDescMunFG));
  if (!CodigoMunicipioValido(r.cMunFG)) AdicionarAlerta("X17", "cMunFG", kDescMunFG, err_msg_invalido);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarVeicTransp() {
  const TveicTransp& v = nfe_->transp.veicTransp;
  if (EmBranco(v.placa) && EmBranco(v.UF) && EmBranco(v.RNTC)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("veicTransp");
  PreencherVeiculo(*this, *no, kIdsVeicTransp, v);
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarReboque() {
  const TReboqueCollection& lista = nfe_->transp.reboque;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  AlertarMaximo("X22", "reboque", lista.Count(), kMaximoReboques, "Reboque");
  for (const TReboqueCollectionItem* reboque : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("reboque");
    PreencherVeiculo(*this, *no, kIdsReboque, *reboque);
    result.push_back(std::move(no));
  }
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarVol() {
  const TVolCollection& lista = nfe_->transp.vol;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (int i = 0; i < lista.Count(); ++i) {
    const TVolCollectionItem& vol = *lista[i];
    std::unique_ptr<TVozuXmlNode> no = CreateElement("vol");
    no->AppendChild(
        AddCampo(F::fcInteiro, "X27", "qVol", 1, 15, 1, vol.qVol, "Quantidade de volumes transportados"));
    no->AppendChild(AddCampo(F::fcTexto, "X28", "esp", 1, 60, 0, vol.esp, "Espécie dos volumes transportados"));
    no->AppendChild(AddCampo(F::fcTexto, "X29", "marca", 1, 60, 0, vol.marca, "Marca dos volumes transportados"));
    no->AppendChild(AddCampo(F::fcTexto, "X30", "nVol", 1, 60, 0, vol.nVol, "Numeração dos volumes transportados"));
    no->AppendChild(AddCampo(F::fcDecimal3, "X31", "pesoL", 1, 15, 0, vol.pesoL.ToDouble(), "Peso Líquido (em kg)"));
    no->AppendChild(AddCampo(F::fcDecimal3, "X32", "pesoB", 1, 15, 0, vol.pesoB.ToDouble(), "Peso Bruto (em kg)"));
    for (auto& lacre : GerarLacres(i)) no->AppendChild(std::move(lacre));
    result.push_back(std::move(no));
  }
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarLacres(int IndiceVol) {
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TLacresCollectionItem* lacre : nfe_->transp.vol[IndiceVol]->lacres) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("lacres");
    no->AppendChild(AddCampo(F::fcTexto, "X34", "nLacre", 1, 60, 1, lacre->nLacre, "Número dos Lacres"));
    result.push_back(std::move(no));
  }
  return result;
}

namespace {

bool TemFatura(const TFat& fat) {
  const Currency zero;
  return !EmBranco(fat.nFat) || fat.vOrig > zero || fat.vDesc > zero || fat.vLiq > zero;
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCobr() {
  const TCobr& cobr = nfe_->cobr;
  if (!TemFatura(cobr.fat) && cobr.dup.Count() == 0) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("cobr");
  no->AppendChild(GerarFat());
  for (auto& dup : GerarDup()) no->AppendChild(std::move(dup));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarFat() {
  const TFat& fat = nfe_->cobr.fat;
  if (!TemFatura(fat)) return nullptr;
  const int16_t ocorrencia = Opcoes().CamposFatObrigatorios && nfe_->infNFe.versao >= 4.00 ? 1 : 0;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("fat");
  no->AppendChild(AddCampo(F::fcTexto, "Y03", "nFat", 1, 60, ocorrencia, fat.nFat, "Número da fatura"));
  no->AppendChild(
      AddCampo(F::fcDecimal2, "Y04", "vOrig", 1, 15, ocorrencia, fat.vOrig.ToDouble(), "Valor Original da Fatura"));
  no->AppendChild(AddCampo(F::fcDecimal2, "Y05", "vDesc", 1, 15, ocorrencia, fat.vDesc.ToDouble(), "Valor do desconto"));
  no->AppendChild(
      AddCampo(F::fcDecimal2, "Y06", "vLiq", 1, 15, ocorrencia, fat.vLiq.ToDouble(), "Valor Líquido da Fatura"));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDup() {
  const TDupCollection& lista = nfe_->cobr.dup;
  const int16_t ocorrencia = nfe_->infNFe.versao >= 4.00 ? 1 : 0;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TDupCollectionItem* dup : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("dup");
    no->AppendChild(AddCampo(F::fcTexto, "Y08", "nDup", 1, 60, ocorrencia, dup->nDup, "Número da duplicata"));
    no->AppendChild(
        AddCampo(F::fcData, "Y09", "dVenc", 10, 10, ocorrencia, TVariant::DataHora(dup->dVenc), "Data de vencimento"));
    no->AppendChild(AddCampo(F::fcDecimal2, "Y10", "vDup", 1, 15, 1, dup->vDup.ToDouble(), "Valor da duplicata"));
    result.push_back(std::move(no));
  }
  AlertarMaximo("Y07", "dup", lista.Count(), kMaximoDuplicatas, "Numero do item");
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarPag() {
  const TpagCollection& lista = nfe_->pag;
  const bool versao400 = nfe_->infNFe.versao >= 4.00;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  // From 4.00 one pag holds every payment as a detPag; before, each
  // payment is a pag of its own.
  std::unique_ptr<TVozuXmlNode> pag;
  if (versao400) pag = CreateElement("pag");

  for (const TpagCollectionItem* p : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement(versao400 ? "detPag" : "pag");
    if (versao400)
      no->AppendChild(AddCampo(F::fcTexto, "YA01b", "indPag", 1, 1, 0, nfeConv::IndicadorPagamentoToStr(p->indPag),
                               "Indicador da forma de pagamento"));
    no->AppendChild(
        AddCampo(F::fcTexto, "YA02", "tPag", 2, 2, 1, nfeConv::FormaPagamentoToStr(p->tPag), "Forma de Pagamento"));
    no->AppendChild(AddCampo(F::fcTexto, "YA02a", "xPag", 2, 60, 0, p->xPag, "Descrição da forma de Pagamento"));
    no->AppendChild(AddCampo(F::fcDecimal2, "YA03", "vPag", 1, 15, 1, p->vPag.ToDouble(), "Valor do Pagamento"));
    no->AppendChild(AddCampo(F::fcData, "YA03a", "dPag", 10, 10, 0, TVariant::DataHora(p->dPag),
                             "Data de pagamento do Documento de Arrecadação"));
    if (!p->CNPJPag.empty() || !p->UFPag.empty()) {
      no->AppendChild(
          AddCampo(F::fcTexto, "YA03c", "CNPJPag", 14, 14, 1, p->CNPJPag, "CNPJ Transacional do Pagamento"));
      no->AppendChild(AddCampo(F::fcTexto, "YA03d", "UFPag", 2, 2, 1, p->UFPag,
                               "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido"));
    }
    if (p->tpIntegra != TtpIntegra::tiNaoInformado) {
      TVozuXmlNode* card = no->AppendChild(CreateElement("card"));
      card->AppendChild(AddCampo(F::fcTexto, "YA04a", "tpIntegra", 1, 1, 1,
                                 VozuDFeConversao::tpIntegraToStr(p->tpIntegra), "Tipo de Integração para pagamento"));
      card->AppendChild(AddCampo(F::fcTexto, "YA05", "CNPJ", 14, 14, 0, p->CNPJ, "CNPJ(MF)"));
      card->AppendChild(AddCampo(F::fcTexto, "YA06", "tBand", 2, 2, 0, nfeConv::BandeiraCartaoToStr(p->tBand),
                                 "Bandeira da Operadora de Cartão"));
      card->AppendChild(AddCampo(F::fcTexto, "YA07", "cAut", 1, 128, 0, p->cAut, "Número da Autorização"));
      card->AppendChild(
          AddCampo(F::fcTexto, "YA07a", "CNPJReceb", 14, 14, 0, p->CNPJReceb, "CNPJ do beneficiário do pagamento"));
      card->AppendChild(AddCampo(F::fcTexto, "YA07b", "idTermPag", 0, 40, 0, p->idTermPag,
                                 "Identificador do terminal de pagamento"));
    }
    if (versao400)
      pag->AppendChild(std::move(no));
    else
      result.push_back(std::move(no));
  }

  if (versao400) {
    pag->AppendChild(AddCampo(F::fcDecimal2, "YA09", "vTroco", 1, 15, 0, lista.vTroco.ToDouble(), "Valor do Pagamento"));
    result.push_back(std::move(pag));
  }
  AlertarMaximo("YA01", "pag", lista.Count(), kMaximoPagamentos, "");
  return result;
}

}  // namespace vero::documents::nfe
