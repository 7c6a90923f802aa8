// The document totals (total): ICMS, services, withheld taxes, the reform
// totals and the grand total. Values are written as the note holds them;
// nothing is added up here.

#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/nfe/NFeXmlWriter.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;

constexpr int16_t kReq = 1;
constexpr int16_t kOpt = 0;

// One amount of a totals group; every one is decimal 2, size 1 to 15.
// versaoMinima 0 writes the field in every layout.
template <typename G>
struct TCampoTotal {
  std::string_view tag;
  std::string_view ID;
  double versaoMinima;
  int16_t ocorrencia;
  Currency G::*valor;
  std::string_view descricao;
};

template <typename G, size_t N>
void AdicionarTotais(TNFeXmlWriter& w, TVozuXmlNode& no, const G& grupo, double versao,
                     const TCampoTotal<G> (&campos)[N]) {
  for (const TCampoTotal<G>& c : campos)
    if (versao >= c.versaoMinima)
      no.AppendChild(
          w.AddCampo(F::fcDecimal2, c.ID, c.tag, 1, 15, c.ocorrencia, (grupo.*c.valor).ToDouble(), c.descricao));
}

template <typename G, size_t N>
bool AlgumAcimaDeZero(const G& grupo, const TCampoTotal<G> (&campos)[N]) {
  for (const TCampoTotal<G>& c : campos)
    if ((grupo.*c.valor).Raw() > 0) return true;
  return false;
}

using T = TICMSTot;
constexpr TCampoTotal<TICMSTot> kICMSTot[] = {
    {"vBC", "W03", 0, kReq, &T::vBC, "Valor da BC do ICMS"},
    {"vICMS", "W04", 0, kReq, &T::vICMS, "Valor do ICMS"},
    {"vICMSDeson", "W04a", 3.10, kReq, &T::vICMSDeson, "Valor do ICMS Desoneração"},
    {"vFCPUFDest", "W04c", 3.10, kOpt, &T::vFCPUFDest, "Valor do ICMS"},
    {"vICMSUFDest", "W04e", 3.10, kOpt, &T::vICMSUFDest, "Valor do ICMS"},
    {"vICMSUFRemet", "W04g", 3.10, kOpt, &T::vICMSUFRemet, "Valor do ICMS"},
    {"vFCP", "W04h", 4.00, kReq, &T::vFCP, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"vBCST", "W05", 0, kReq, &T::vBCST, "Valor da BC do ICMS ST"},
    {"vST", "W06", 0, kReq, &T::vST, "Valor TOTAL Icms substituição Tributária"},
    {"vFCPST", "W06a", 4.00, kReq, &T::vFCPST, "Valor do FCP retido por Substituição Tributária"},
    {"vFCPSTRet", "W06b", 4.00, kReq, &T::vFCPSTRet, "Valor do FCP retido por Substituição Tributária"},
    {"qBCMono", "W06b1", 4.00, kOpt, &T::qBCMono, "Quantidade tributada"},
    {"vICMSMono", "W06c", 4.00, kOpt, &T::vICMSMono, "Valor do ICMS próprio"},
    {"qBCMonoReten", "W06c1", 4.00, kOpt, &T::qBCMonoReten, "Quantidade tributada sujeita a retenção"},
    {"vICMSMonoReten", "W06d", 4.00, kOpt, &T::vICMSMonoReten, "Valor do ICMS com retenção"},
    {"qBCMonoRet", "W06d1", 4.00, kOpt, &T::qBCMonoRet, "Quantidade tributada retida anteriormente"},
    {"vICMSMonoRet", "W06e", 4.00, kOpt, &T::vICMSMonoRet, "Valor do ICMS retido anteriormente"},
    {"vProd", "W07", 0, kReq, &T::vProd, "Valor Total Bruto dos Produtos ou Serviços"},
    {"vFrete", "W08", 0, kReq, &T::vFrete, "Valor Total do Frete"},
    {"vSeg", "W09", 0, kReq, &T::vSeg, "Valor Total do Seguro"},
    {"vDesc", "W10", 0, kReq, &T::vDesc, "Valor do desconto"},
    {"vII", "W11", 0, kReq, &T::vII, "Valor do Imposto de Importação"},
    {"vIPI", "W12", 0, kReq, &T::vIPI, "Valor do Imposto sobre Produtos Industrializados"},
    {"vIPIDevol", "W12a", 4.00, kReq, &T::vIPIDevol, "Valor do IPI Devolvido"},
    {"vPIS", "W13", 0, kReq, &T::vPIS, "Valor do PIS"},
    {"vCOFINS", "W14", 0, kReq, &T::vCOFINS, "Valor do COFINS"},
    {"vOutro", "W15", 0, kReq, &T::vOutro, "Outras Despesas Acessórias"},
    {"vNF", "W16", 0, kReq, &T::vNF, "Valor Total do DF-e"},
    {"vTotTrib", "W16a", 0, kOpt, &T::vTotTrib, "Valor Aproximado Total de Tributos"},
};

// The amounts whose presence decides that ISSQNtot is written, in order.
using S = TISSQNtot;
constexpr TCampoTotal<TISSQNtot> kISSQNtotValores[] = {
    {"vServ", "W18", 0, kOpt, &S::vServ,
     "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"},
    {"vBC", "W19", 0, kOpt, &S::vBC, "Valor da BC do ICMS"},
    {"vISS", "W20", 0, kOpt, &S::vISS, "Valor do Imposto sobre Serviço"},
    {"vPIS", "W21", 0, kOpt, &S::vPIS, "Valor do PIS"},
    {"vCOFINS", "W22", 0, kOpt, &S::vCOFINS, "Valor do COFINS"},
};

constexpr TCampoTotal<TISSQNtot> kISSQNtotDeducoes[] = {
    {"vDeducao", "W22b", 3.10, kOpt, &S::vDeducao, "Valor da Dedução"},
    {"vOutro", "W22c", 3.10, kOpt, &S::vOutro, "Valor Outras Deduções"},
    {"vDescIncond", "W22d", 3.10, kOpt, &S::vDescIncond, "Valor Desconto Incondicionado"},
    {"vDescCond", "W22e", 3.10, kOpt, &S::vDescCond, "Valor Desconto Condicionado"},
    {"vISSRet", "W22f", 3.10, kOpt, &S::vISSRet, "Valor Retenção ISS"},
};

using R = TretTrib;
constexpr TCampoTotal<TretTrib> kRetTrib[] = {
    {"vRetPIS", "W24", 0, kOpt, &R::vRetPIS, "Valor Retido do PIS"},
    {"vRetCOFINS", "W25", 0, kOpt, &R::vRetCOFINS, "Valor Retido do COFINS"},
    {"vRetCSLL", "W26", 0, kOpt, &R::vRetCSLL, "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO"},
    {"vBCIRRF", "W27", 0, kOpt, &R::vBCIRRF, "Base de Cálculo do IRRF"},
    {"vIRRF", "W28", 0, kOpt, &R::vIRRF, "Valor do Imposto de Renda Retido na Fonte"},
    {"vBCRetPrev", "W29", 0, kOpt, &R::vBCRetPrev, "Base de Cálculo da Retenção da Previdência Social"},
    {"vRetPrev", "W30", 0, kOpt, &R::vRetPrev, "Valor da Retenção da Previdência Social"},
};

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarTotal() {
  const TTotal& total = nfe_->total;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("total");
  no->AppendChild(GerarICMSTot());
  no->AppendChild(GerarISSQNtot());
  no->AppendChild(GerarRetTrib());
  no->AppendChild(GerarISTot(total.ISTot));
  no->AppendChild(GerarIBSCBSTot(total.IBSCBSTot));
  no->AppendChild(AddCampo(F::fcDecimal2, "W60", "vNFTot", 1, 15, kOpt, total.vNFTot,
                           "Valor Total da NF considerando os impostos por fora IBS, CBS e IS"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSTot() {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ICMSTot");
  AdicionarTotais(*this, *no, nfe_->total.ICMSTot, nfe_->infNFe.versao, kICMSTot);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarISSQNtot() {
  const TISSQNtot& iss = nfe_->total.ISSQNtot;
  if (!AlgumAcimaDeZero(iss, kISSQNtotValores)) return nullptr;
  const double versao = nfe_->infNFe.versao;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ISSQNtot");
  AdicionarTotais(*this, *no, iss, versao, kISSQNtotValores);
  if (versao >= 3.10) {
    no->AppendChild(AddCampo(F::fcData, "W22a", "dCompet", 10, 10, kReq, TVariant::DataHora(iss.dCompet),
                             "Data da Prestação do Serviço"));
    AdicionarTotais(*this, *no, iss, versao, kISSQNtotDeducoes);
    if (iss.cRegTrib != TRegTribISSQN::RTISSNenhum)
      no->AppendChild(AddCampo(F::fcTexto, "W22g", "cRegTrib", 1, 1, kOpt,
                               VozuDFeConversao::RegTribISSQNToStr(iss.cRegTrib),
                               "Código do Regime Especial de Tributação"));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRetTrib() {
  const TretTrib& ret = nfe_->total.retTrib;
  if (!AlgumAcimaDeZero(ret, kRetTrib)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("retTrib");
  AdicionarTotais(*this, *no, ret, nfe_->infNFe.versao, kRetTrib);
  return no;
}

}  // namespace vero::documents::nfe
