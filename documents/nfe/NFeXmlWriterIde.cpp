// The identification group (ide) and its referenced documents (NFref).

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
namespace nfeConv = vknConversaoNFe;

constexpr std::string_view kMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr int kMaximoNFref = 999;

// Model 1 before layout 4.00; models 1 and 2 from it.
bool ValidarModeloRefNF(int modelo, double versao) {
  if (versao < 4.00) return modelo == 1;
  return modelo == 1 || modelo == 2;
}

bool SoDigitos(std::string_view texto) {
  if (texto.empty()) return false;
  for (char c : texto)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// The model keeps some integer fields as text. A text of digits is written
// as the integer (padded to the minimum length); any other text, the empty
// one included, goes through the digits check instead, so it becomes an
// alert rather than a failed conversion.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::AddCampoInteiroDeTexto(std::string_view ID, std::string_view Tag,
                                                                    int16_t Min, int16_t Max,
                                                                    const std::string& Valor,
                                                                    std::string_view Descricao) {
  if (SoDigitos(Valor) && Valor.size() <= 18)
    return AddCampo(F::fcInteiro64, ID, Tag, Min, Max, 1, static_cast<int64_t>(std::stoll(Valor)), Descricao);
  return AddCampo(F::fcEspecial, ID, Tag, Min, Max, 1, Valor, Descricao);
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarIde() {
  const TNFe& nfe = *nfe_;
  const TIde& ide = nfe.ide;
  const double versao = nfe.infNFe.versao;
  auto dataComFuso = [&](TDateTime valor) { return vero::foundation::DateTimeWithTimeZone(valor, ide.cUF); };

  std::unique_ptr<TVozuXmlNode> no = CreateElement("ide");
  no->AppendChild(AddCampo(F::fcInteiro, "B02", "cUF", 2, 2, 1, ide.cUF, "Código IBGE da UF"));
  if (!CodigoUFValido(ide.cUF)) AdicionarAlerta("B02", "cUF", "Código IBGE da UF", err_msg_invalido);
  // -2 and below mark a code of zero.
  no->AppendChild(
      AddCampo(F::fcInteiro, "B03", "cNF", 8, 8, 1, ide.cNF <= -2 ? 0 : ide.cNF, "Código do Documento Fiscal"));
  no->AppendChild(AddCampo(F::fcTexto, "B04", "natOp", 1, 60, 1, ide.natOp, "Descrição da Natureza da Operação"));
  if (versao < 4.00)
    no->AppendChild(AddCampo(F::fcTexto, "B05", "indPag", 1, 1, 1, nfeConv::IndicadorPagamentoToStr(ide.indPag),
                             "Indicador da forma de pagamento"));
  no->AppendChild(AddCampo(F::fcInteiro, "B06", "mod", 2, 2, 1, ide.mod, "Modelo do Documento Fiscal"));
  no->AppendChild(AddCampo(F::fcInteiro, "B07", "serie", 1, 3, 1, ide.serie, "Série do Documento Fiscal"));
  no->AppendChild(AddCampo(F::fcInteiro, "B08", "nNF", 1, 9, 1, ide.nNF, "Numero do Documento Fiscal"));
  if (versao >= 3.00) {
    no->AppendChild(AddCampo(F::fcTexto, "B09", "dhEmi", 25, 25, 1, dataComFuso(ide.dEmi), "Data de emissão"));
    if (ide.mod == 55 && ide.dSaiEnt != 0)
      no->AppendChild(AddCampo(F::fcTexto, "B10", "dhSaiEnt", 25, 25, 0, dataComFuso(ide.dSaiEnt),
                               "Data de saída ou entrada da mercadoria/produto"));
  } else {
    no->AppendChild(AddCampo(F::fcData, "B09", "dEmi", 10, 10, 1, TVariant::DataHora(ide.dEmi), "Data de emissão"));
    no->AppendChild(AddCampo(F::fcData, "B10", "dSaiEnt", 10, 10, 0, TVariant::DataHora(ide.dSaiEnt),
                             "Data de saída ou entrada da mercadoria/produto"));
    if (ide.dSaiEnt > 0)
      no->AppendChild(AddCampo(F::fcHora, "B10a", "hSaiEnt", 8, 8, 0, TVariant::DataHora(ide.hSaiEnt),
                               "Hora de saída ou entrada da mercadoria/produto"));
  }
  no->AppendChild(AddCampo(F::fcData, "B09", "dPrevEntrega", 10, 10, 0, TVariant::DataHora(ide.dPrevEntrega),
                           "Data de previsão de entrega"));
  no->AppendChild(AddCampo(F::fcTexto, "B11", "tpNF", 1, 1, 1, VozuDFeConversao::TipoNFeToStr(ide.tpNF),
                           "Tipo do Documento Fiscal"));
  if (versao >= 3.00)
    no->AppendChild(AddCampo(F::fcTexto, "B11a", "idDest", 1, 1, 1, nfeConv::DestinoOperacaoToStr(ide.idDest),
                             "Destino da Operação"));
  no->AppendChild(AddCampo(F::fcInteiro, "B12", "cMunFG", 7, 7, 1, ide.cMunFG, "Código do Município FG"));
  if (!CodigoMunicipioValido(ide.cMunFG))
    AdicionarAlerta("B12", "cMunFG", "Código do Município FG", err_msg_invalido);
  if (ide.cMunFGIBS > 0) {
    constexpr std::string_view desc = "Código do Município de consumo, fato gerador do IBS / CBS";
    no->AppendChild(AddCampo(F::fcInteiro, "B12a", "cMunFGIBS", 7, 7, 0, ide.cMunFGIBS, desc));
    if (!CodigoMunicipioValido(ide.cMunFGIBS)) AdicionarAlerta("B12a", "cMunFGIBS", desc, err_msg_invalido);
  }
  if (versao < 3.00)
    for (auto& ref : GerarNFref()) no->AppendChild(std::move(ref));
  no->AppendChild(AddCampo(F::fcTexto, "B21", "tpImp", 1, 1, 1, VozuDFeConversao::TipoImpressaoToStr(ide.tpImp),
                           "Formato de Impressão do Documento Auxiliar"));
  no->AppendChild(
      AddCampo(F::fcTexto, "B22", "tpEmis", 1, 1, 1, vknConversao::TpEmisToStr(ide.tpEmis), "Tipo de Emissão"));
  no->AppendChild(AddCampo(F::fcInteiro, "B23", "cDV", 1, 1, 1, ide.cDV, "Digito Verificador"));
  no->AppendChild(AddCampo(F::fcTexto, "B24", "tpAmb", 1, 1, 1, vknConversao::TpAmbToStr(ide.tpAmb),
                           "Identificação do Ambiente"));
  no->AppendChild(AddCampo(F::fcTexto, "B25", "finNFe", 1, 1, 1, nfeConv::FinalidadeNFeToStr(ide.finNFe),
                           "Finalidade de emissão da NFe"));
  if (versao >= 4.00 && ide.finNFe == TvknFinalidadeNFe::fnDebito)
    no->AppendChild(AddCampo(F::fcTexto, "B25a", "tpNFDebito", 2, 2, 0, nfeConv::TpNFDebitoToStr(ide.tpNFDebito),
                             "Tipo de Nota de Débito"));
  if (versao >= 4.00 && ide.finNFe == TvknFinalidadeNFe::fnCredito)
    no->AppendChild(AddCampo(F::fcTexto, "B25b", "tpNFCredito", 2, 2, 0,
                             nfeConv::TpNFCreditoToStr(ide.tpNFCredito), "Tipo de Nota de Crédito"));
  if (versao >= 3.00) {
    no->AppendChild(AddCampo(F::fcTexto, "B25a", "indFinal", 1, 1, 1, nfeConv::ConsumidorFinalToStr(ide.indFinal),
                             "Indicador de Operação com Consumidor Final"));
    no->AppendChild(AddCampo(F::fcTexto, "B25b", "indPres", 1, 1, 1, nfeConv::PresencaCompradorToStr(ide.indPres),
                             "Indicador de Presença do Consumidor Final"));
  }
  if (versao >= 4.00)
    no->AppendChild(AddCampo(F::fcTexto, "B25b", "indIntermed", 1, 1, 0, nfeConv::IndIntermedToStr(ide.indIntermed),
                             "Indicador de Intermediador/marketplace"));
  no->AppendChild(AddCampo(F::fcTexto, "B26", "procEmi", 1, 1, 1,
                           VozuDFeConversao::ProcessoEmissaoToStr(ide.procEmi), "Processo de emissão do DF-e"));
  no->AppendChild(AddCampo(F::fcTexto, "B27", "verProc", 1, 20, 1, ide.verProc, "Versão do processo de emissão"));
  if (ide.dhCont > 0 || !ide.xJust.empty()) {
    if (versao >= 3.00)
      no->AppendChild(AddCampo(F::fcTexto, "B28", "dhCont", 25, 25, 1, dataComFuso(ide.dhCont),
                               "Data e Hora da entrada em contingência"));
    else
      no->AppendChild(AddCampo(F::fcTexto, "B28", "dhCont", 19, 19, 1, vero::foundation::DateTimeTodh(ide.dhCont),
                               "Data e Hora da entrada em contingência"));
    no->AppendChild(
        AddCampo(F::fcTexto, "B29", "xJust", 1, 256, 1, ide.xJust, "Justificativa da entrada em contingência"));
  }
  if (versao >= 3.00)
    for (auto& ref : GerarNFref()) no->AppendChild(std::move(ref));
  no->AppendChild(GerarGCompraGov());
  no->AppendChild(GerarGPagAntecipado());
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarNFref() {
  const TNFrefCollection& lista = nfe_->ide.NFref;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  result.reserve(static_cast<size_t>(lista.Count()));
  for (const TNFrefCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("NFref");
    if (!item->refNFe.empty() || !item->refNFeSig.empty()) no->AppendChild(GerarRefNFe(*item));
    if (item->refNF.nNF > 0) no->AppendChild(GerarRefNF(item->refNF));
    if (item->refNFP.nNF > 0) no->AppendChild(GerarRefNFP(item->refNFP));
    if (!item->refCTe.empty()) no->AppendChild(GerarRefCTe(item->refCTe));
    if (!item->refECF.nCOO.empty()) no->AppendChild(GerarRefECF(item->refECF));
    result.push_back(std::move(no));
  }
  if (lista.Count() > kMaximoNFref)
    AdicionarAlerta("B12a", "NFref", "Quantidade de Documento Fiscal",
                    std::string(kMaximoOcorrencias) + std::to_string(kMaximoNFref));
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefNFe(const TNFrefCollectionItem& Item) {
  constexpr std::string_view desc = "Chave de acesso das NF-e referenciadas";
  if (!Item.refNFe.empty()) {
    auto no = AddCampo(F::fcEspecial, "B13", "refNFe", 44, 44, 1, ExtrairChaveAcesso(Item.refNFe), desc);
    if (!ValidarChaveAcesso(Item.refNFe)) AdicionarAlerta("B13", "refNFe", desc, err_msg_invalido);
    return no;
  }
  return AddCampo(F::fcEspecial, "B13", "refNFeSig", 44, 44, 1, ExtrairChaveAcesso(Item.refNFeSig), desc);
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefNF(const TRefNF& refNF) {
  const double versao = nfe_->infNFe.versao;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("refNF");
  no->AppendChild(AddCampo(F::fcInteiro, "B15", "cUF", 2, 2, 1, refNF.cUF, "Código IBGE da UF"));
  if (!CodigoUFValido(refNF.cUF)) AdicionarAlerta("B15", "cUF", "Código IBGE da UF", err_msg_invalido);
  no->AppendChild(AddCampo(F::fcEspecial, "B16", "AAMM", 4, 4, 1, refNF.AAMM, "Ano e Mês"));
  if (!AnoMesValido(refNF.AAMM)) AdicionarAlerta("B16", "AAMM", "Ano e Mês", "Periodo inválido");
  no->AppendChild(AddCampoCNPJ("B17", refNF.CNPJ, 1058, true));
  no->AppendChild(AddCampo(F::fcInteiro, "B18", "mod", 2, 2, 1, refNF.mod, "Modelo do Documento Fiscal"));
  if (!ValidarModeloRefNF(refNF.mod, versao))
    AdicionarAlerta("B18", "mod", "Modelo do Documento Fiscal", "Modelo de documento inválido");
  no->AppendChild(AddCampo(F::fcInteiro, "B19", "serie", 1, 3, 1, refNF.serie, "Série do Documento Fiscal"));
  no->AppendChild(AddCampo(F::fcInteiro, "B20", "nNF", 1, 9, 1, refNF.nNF, "Numero do Documento Fiscal"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefNFP(const TRefNFP& refNFP) {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("refNFP");
  no->AppendChild(AddCampo(F::fcInteiro, "B20b", "cUF", 2, 2, 1, refNFP.cUF, "Código IBGE da UF"));
  if (!CodigoUFValido(refNFP.cUF)) AdicionarAlerta("B20b", "cUF", "Código IBGE da UF", err_msg_invalido);
  no->AppendChild(AddCampo(F::fcEspecial, "B20c", "AAMM", 4, 4, 1, refNFP.AAMM, "Ano e Mês"));
  if (!AnoMesValido(refNFP.AAMM)) AdicionarAlerta("B20c", "AAMM", "Ano e Mês", "Periodo inválido");
  no->AppendChild(AddCampoCNPJCPF("B20d", "B20e", refNFP.CNPJCPF, true, true));
  no->AppendChild(AddCampo(F::fcTexto, "B20f", "IE", 1, 14, 1, refNFP.IE, "Inscrição Estadual"));
  no->AppendChild(AddCampoInteiroDeTexto("B20f", "mod", 2, 2, refNFP.mod, "Modelo do Documento Fiscal"));
  no->AppendChild(AddCampo(F::fcInteiro, "B20g", "serie", 1, 3, 1, refNFP.serie, "Série do Documento Fiscal"));
  no->AppendChild(AddCampo(F::fcInteiro, "B20h", "nNF", 1, 9, 1, refNFP.nNF, "Numero do Documento Fiscal"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefCTe(const std::string& refCTe) {
  constexpr std::string_view desc = "Chave de acesso do CT-e referenciado";
  auto no = AddCampo(F::fcEspecial, "B20i", "refCTe", 44, 44, 1, ExtrairChaveAcesso(refCTe), desc);
  if (!ValidarChaveAcesso(refCTe)) AdicionarAlerta("B20i", "refCTe", desc, err_msg_invalido);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRefECF(const TRefECF& refECF) {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("refECF");
  no->AppendChild(AddCampo(F::fcTexto, "B20k", "mod", 2, 2, 1, vknConversaoNFe::ECFModRefToStr(refECF.mod),
                           "Modelo do Documento Fiscal"));
  no->AppendChild(AddCampoInteiroDeTexto("B20l", "nECF", 3, 3, refECF.nECF, "Número de ordem seqüencial do ECF"));
  no->AppendChild(AddCampoInteiroDeTexto("B20m", "nCOO", 6, 6, refECF.nCOO,
                                         "Número do Contador de Ordem de Operação - COO"));
  return no;
}

}  // namespace vero::documents::nfe
