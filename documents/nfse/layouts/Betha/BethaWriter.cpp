// The Betha RPS; the instalment table is in BethaCampos.h.

#include "documents/nfse/layouts/Betha/BethaWriter.h"

#include <string>

#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/Betha/BethaCampos.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalAjustes.h"
#include "foundation/runtime/StringList.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;


// The keys of its INI sections; the common writer's others are dropped.
constexpr std::string_view kChavesCondicao[] = {"QtdParcela", "Condicao"};
constexpr std::string_view kChavesParcela[] = {"Parcela", "DataVencimento", "Valor"};

bool Ha(std::span<const std::string_view> chaves, const std::string& chave) {
  for (std::string_view c : chaves)
    if (c == chave) return true;
  return false;
}

void ManterSo(vero::rtl::TCustomIniFile& ini, const std::string& secao, std::span<const std::string_view> chaves) {
  vero::rtl::TStringList nomes;
  ini.ReadSection(secao, nomes);
  for (int i = 0; i < nomes.Count(); ++i)
    if (!Ha(chaves, nomes[i]) && nomes[i] != "VozuPularLinha") ini.DeleteKey(secao, nomes[i]);
}

}  // namespace

bool TNFSeW_Betha::GerarXml() {
  if (NFSe != nullptr && NFSe->OptanteSimplesNacional == TnfseSimNao::snSim) OcorrAliquota = 1;
  return TNFSeW_ABRASFv1::GerarXml();
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Betha::GerarCondicaoPagamento() {
  const TCondicaoPagamento& c = NFSe->CondicaoPagamento;
  auto no = CreateElement("CondicaoPagamento");
  // Only a term payment with instalments says more than "A_VISTA".
  if (c.QtdParcela > 0 && c.Condicao == TnfseCondicaoPagamento::cpAPrazo) {
    no->AppendChild(AddCampo(F::fcTexto, "#53", "Condicao", 1, 15, 1, Provider.CondicaoPagamentoToStr(c.Condicao),
                             "Forma de Pagamento"));
    no->AppendChild(AddCampo(F::fcInteiro, "#54", "QtdParcela", 1, 3, 1, c.QtdParcela, "Quantidade de Parcelas"));
    for (auto& p : GerarParcelas()) no->AppendChild(std::move(p));
  } else {
    no->AppendChild(AddCampo(F::fcTexto, "#53", "Condicao", 1, 15, 1, std::string("A_VISTA"), "Forma de Pagamento"));
  }
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFSeW_Betha::GerarParcelas() {
  const TParcelasCollection& parcelas = NFSe->CondicaoPagamento.Parcelas;
  std::vector<std::unique_ptr<TVozuXmlNode>> nos;
  for (int i = 0; i < parcelas.Count(); ++i) nos.push_back(GerarGrupo(*this, "Parcelas", *parcelas.Items(i), betha::kParcela));
  // All are written all the same.
  AlertarOcorrencias("#54", "Parcelas", "", parcelas.Count(), betha::kMaximoParcelas);
  return nos;
}

void TNFSeW_Betha::PrepararIni(TNFSeIniWriter& AEscritor) {
  AEscritor.SecoesDoLayout = [](vero::rtl::TCustomIniFile& ini) {
    if (ini.SectionExists("CondicaoPagamento")) ManterSo(ini, "CondicaoPagamento", kChavesCondicao);
    for (int n = 1; ini.SectionExists(NomeSecaoNumerada("Parcelas", n, 2)); ++n)
      ManterSo(ini, NomeSecaoNumerada("Parcelas", n, 2), kChavesParcela);
  };
}

void TNFSeW_Betha202::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

void TNFSeW_Betha202::DefinirIDDeclaracao() { NFSe->InfID.ID = "rps" + fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero); }

bool TNFSeW_Betha202::GerarXml() {
  if (NFSe != nullptr) {
    OcorrResponsavelRetencao = NFSe->Servico.Valores.IssRetido == TnfseIssRetido::stNormal ? -1 : 0;
    // A taker abroad always carries its country.
    OcorrCodigoPaisTomador = NFSe->Tomador.Endereco.CodigoMunicipio == "9999999" ? 1 : -1;
  }
  return TNFSeW_ABRASFv2::GerarXml();
}

void TNFSeW_BethaAPIPropria::Configuracao() {
  TNFSeW_PadraoNacional::Configuracao();
  AplicarAjustesPadraoNacional(*this, ClassName());
}

}  // namespace vero::documents::nfse
