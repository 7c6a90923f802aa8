// The Tecnos 2.01 RPS; element tables in TecnosCampos.h.

#include "documents/nfse/layouts/Tecnos/TecnosWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/layouts/Tecnos/TecnosCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace tecnos;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;

constexpr std::string_view kNameSpaceABRASF = "http://www.abrasf.org.br/nfse.xsd";

// An integer element of a text field: empty stays an empty element, any
// other text must be a whole number.
std::unique_ptr<TVozuXmlNode> CampoInteiroDeTexto(TVozuXmlWriter& w, const TDescricaoCampo<TEndereco>& c,
                                                  const TEndereco& e) {
  const std::string texto = c.Membro.Valor(e).AsString();
  if (vero::rtl::Trim(texto).empty())
    return w.AddCampo(F::fcTexto, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, TVariant(std::string()), c.Descricao);
  return GerarCampo(w, c, e);
}

}  // namespace

void TNFSeW_Tecnos201::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

void TNFSeW_Tecnos201::DefinirIDDeclaracao() {
  NFSe->InfID.ID = "1" + fnd::OnlyNumber(NFSe->Prestador.IdentificacaoPrestador.CNPJCPF) +
                   fnd::Poem_Zeros(fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero), 16);
}

std::string TNFSeW_Tecnos201::DefinirNameSpaceDeclaracao() { return std::string(kNameSpaceABRASF); }

std::unique_ptr<TVozuXmlNode> TNFSeW_Tecnos201::GerarInfDeclaracaoPrestacaoServico() {
  auto envelope = CreateElement("tcDeclaracaoPrestacaoServico");
  auto no = CreateElement("InfDeclaracaoPrestacaoServico");
  no->SetNamespace(DefinirNameSpaceDeclaracao());
  DefinirIDDeclaracao();
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  if (!atributo.empty()) no->SetAttribute(atributo, NFSe->InfID.ID);
  if (!NFSe->IdentificacaoRps.Numero.empty()) Anexar(*no, GerarRps());
  Anexar(*no,
         Campo(F::fcDataHora, "#4", "Competencia", 19, 19, 1, TVariant::DataHora(NFSe->Competencia), "Competencia"));
  Anexar(*no, GerarServico());
  Anexar(*no, GerarPrestador());
  Anexar(*no, GerarTomador());
  Anexar(*no, Campo(F::fcDataHora, "", "DataFatoGerador", 19, 19, 0, TVariant::DataHora(NFSe->DataFatoGerador),
                    "Data do Fato Gerador"));
  Anexar(*no, GerarIntermediarioServico());
  Anexar(*no, GerarConstrucaoCivil());
  Anexar(*no, Campo(F::fcTexto, "#6", "RegimeEspecialTributacao", 1, 2, 1,
                    Provider.RegimeEspecialTributacaoToStr(NFSe->RegimeEspecialTributacao),
                    "Regime Especial de Tributação"));
  Anexar(*no, Campo(F::fcTexto, "#7", "NaturezaOperacao", 1, 3, 1,
                    VozuNFSeXConversao::NaturezaOperacaoToStr(NFSe->NaturezaOperacao), "Natureza da Operação"));
  Anexar(*no, Campo(F::fcTexto, "#7", "OptanteSimplesNacional", 1, 1, 1,
                    Provider.SimNaoToStr(NFSe->OptanteSimplesNacional), "Optante Simples Nacional"));
  Anexar(*no, Campo(F::fcTexto, "#8", "IncentivoFiscal", 1, 1, 1, Provider.SimNaoToStr(NFSe->IncentivadorCultural),
                    "Incentivo Fiscal"));
  // The tax burden as the general number text, no fixed decimals.
  const std::pair<std::string_view, double> carga[] = {
      {"PercentualCargaTributaria", NFSe->PercentualCargaTributaria},
      {"ValorCargaTributaria", NFSe->ValorCargaTributaria},
      {"PercentualCargaTributariaMunicipal", NFSe->PercentualCargaTributariaMunicipal},
      {"ValorCargaTributariaMunicipal", NFSe->ValorCargaTributariaMunicipal},
      {"PercentualCargaTributariaEstadual", NFSe->PercentualCargaTributariaEstadual},
      {"ValorCargaTributariaEstadual", NFSe->ValorCargaTributariaEstadual}};
  for (const auto& [tag, valor] : carga)
    Anexar(*no,
           Campo(F::fcTexto, "", tag, 1, tag.starts_with("Percentual") ? 5 : 15, 1, vero::rtl::FloatToStr(valor), tag));
  Anexar(*no, Campo(F::fcTexto, "", "OutrasInformacoes", 0, 255, 1, TextoComQuebras(NFSe->OutrasInformacoes),
                    "Outras Informações"));
  Anexar(*no, Campo(F::fcInteiro, "", "TipoNota", 1, 3, 1, NFSe->TipoNota, "Tipo Nota"));
  Anexar(*no, Campo(F::fcTexto, "", "SiglaUF", 2, 2, 1, NFSe->SiglaUF, "Sigla UF"));
  const std::string cidade = NFSe->Prestador.Endereco.CodigoMunicipio.empty()
                                 ? NFSe->Servico.CodigoMunicipio
                                 : NFSe->Prestador.Endereco.CodigoMunicipio;
  Anexar(*no, Campo(F::fcTexto, "", "IdCidade", 7, 7, 1, cidade, "Id Cidade"));
  Anexar(*no, Campo(F::fcInteiro, "", "EspecieDocumento", 1, 3, 1, NFSe->EspecieDocumento, "Especie Documento"));
  Anexar(*no, Campo(F::fcInteiro, "", "SerieTalonario", 1, 3, 1, NFSe->SerieTalonario, "Serie Talonario"));
  Anexar(*no, Campo(F::fcInteiro, "", "FormaPagamento", 1, 3, 1, NFSe->FormaPagamento, "Forma Pagamento"));
  Anexar(*no, Campo(F::fcInteiro, "", "NumeroParcelas", 1, 3, 1, NFSe->NumeroParcelas, "Numero Parcelas"));
  const TtribFed& fed = NFSe->Servico.Valores.tribFed;
  Anexar(*no, Campo(F::fcTexto, "", "CodigoSituacaoTributariaPisCofins", 2, 2, 0, VozuNFSeXConversao::CSTToStr(fed.CST),
                    "Situação Tributária do PIS/COFINS"));
  Anexar(*no, Campo(F::fcTexto, "", "TipoRetencaoPisCofins", 1, 1, 1,
                    VozuNFSeXConversao::tpRetPisCofinsToStr(fed.tpRetPisCofins), "Tipo de Retenção do PIS/COFINS"));
  envelope->AppendChild(std::move(no));
  return envelope;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Tecnos201::GerarValores() {
  const TDadosServico& s = NFSe->Servico;
  auto dados = CreateElement("tcDadosServico");
  auto valores = TNFSeW_ABRASFv2::GerarValores();
  GerarCampos(*this, *valores, NFSe->IBSCBS.valores, kValoresIBSCBS);
  dados->AppendChild(std::move(valores));
  Anexar(*dados, Campo(F::fcTexto, "#21", "IssRetido", 1, 1, 1, Provider.IssRetidoToStr(s.Valores.IssRetido),
                       "Indicador de ISS Retido"));
  Anexar(*dados, Campo(F::fcTexto, "#22", "ResponsavelRetencao", 1, 1, 1,
                       Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao), "Responsável pela Retenção"));
  Anexar(*dados,
         Campo(F::fcTexto, "#29", "ItemListaServico", 1, 5, 1,
               FormatarItemServico(s.ItemListaServico, FormatoItemListaServico), "Código do Item da Lista de Serviço"));
  Anexar(*dados, Campo(F::fcTexto, "#30", "CodigoCnae", 1, 7, 1, fnd::OnlyNumber(s.CodigoCnae), "Código CNAE"));
  Anexar(*dados, Campo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, 0, s.CodigoTributacaoMunicipio,
                       "Código de Tributação"));
  Anexar(*dados, Campo(F::fcTexto, "#32", "Discriminacao", 1, 2000, 1, TextoComQuebras(s.Discriminacao),
                       "Discriminação do Serviço"));
  Anexar(*dados, Campo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, 1, fnd::OnlyNumber(s.CodigoMunicipio),
                       "Código do Municipio"));
  Anexar(*dados, Campo(F::fcInteiro, "#35", "CodigoPais", 4, 4, 1, s.CodigoPais, "Código do País"));
  if (s.CodigoPais != 1058)
    Anexar(*dados, Campo(F::fcInteiro, "#35", "CodigoPaisPrestacao", 4, 4, 1, s.CodigoPais, "Código do País"));
  Anexar(*dados, Campo(F::fcTexto, "#35", "ExigibilidadeISS", 1, 1, 1,
                       Provider.ExigibilidadeISSToStr(s.ExigibilidadeISS), "Exigibilidade ISS"));
  Anexar(*dados, Campo(F::fcInteiro, "#36", "MunicipioIncidencia", 7, 7, 0, s.MunicipioIncidencia,
                       "Código do Município de Incidência"));
  Anexar(*dados, Campo(F::fcTexto, "#37", "NumeroProcesso", 1, 30, 1, s.NumeroProcesso, "Número do Processo"));
  Anexar(*dados, Campo(F::fcTexto, "", "xPed", 1, 999, 0, s.xPed, "Número do pedido"));
  Anexar(*dados, Campo(F::fcTexto, "", "nItemPed", 1, 999, 0, s.nItemPed, "Item do pedido"));
  Anexar(*dados, Campo(F::fcTexto, "", "CodigoNBS", 1, 30, 0, s.CodigoNBS, "Código NBS"));
  Anexar(*dados, Campo(F::fcTexto, "", "CodigoServicoNacional", 1, 30, 0, s.CodigoServicoNacional,
                       "Código de Serviço Nacional"));
  if (s.ComExterior.tpMoeda > 0)
    dados->AppendChild(GerarGrupo(*this, "ComercioExterior", s.ComExterior, kComercioExterior));
  return dados;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Tecnos201::GerarEnderecoTomador() {
  const TEndereco& e = NFSe->Tomador.Endereco;
  if (e.Endereco.empty() && e.Numero.empty() && e.Bairro.empty() && e.CodigoMunicipio.empty() && e.UF.empty() &&
      e.CEP.empty())
    return nullptr;
  auto no = CreateElement("Endereco");
  Anexar(*no, Campo(F::fcTexto, "#39", "Endereco", 1, 125, OcorrEnderecoTomador, e.Endereco, "Endereço do Tomador"));
  Anexar(*no,
         Campo(F::fcTexto, "#39", "TipoLogradouro", 1, 50, OcorrTipoLogradouro, e.TipoLogradouro, "Tipo Logradouro"));
  Anexar(*no, Campo(F::fcTexto, "#39", "Logradouro", 1, 125, OcorrLogradouro, e.Endereco, "Logradouro"));
  Anexar(*no, Campo(F::fcTexto, "#40", "Numero", 1, 10, 0, e.Numero, "Número"));
  Anexar(*no, Campo(F::fcTexto, "#41", "Complemento", 1, 60, OcorrComplementoTomador, e.Complemento, "Complemento"));
  Anexar(*no, Campo(F::fcTexto, "#42", "Bairro", 1, 60, 0, e.Bairro, "Bairro"));
  Anexar(*no, Campo(F::fcTexto, "#43", "CodigoMunicipio", 7, 7, 0, fnd::OnlyNumber(e.CodigoMunicipio),
                    "Código do Município"));
  Anexar(*no, Campo(F::fcTexto, "#44", "Uf", 2, 2, OcorrUfTomador, e.UF, "Sigla do Estado"));
  Anexar(*no, Campo(F::fcInteiro, "#44", "CodigoPais", 4, 4, OcorrCodigoPaisTomador, e.CodigoPais, "Código do País"));
  Anexar(*no, Campo(F::fcTexto, "#45", "Cep", 8, 8, OcorrCepTomador, fnd::OnlyNumber(e.CEP), "CEP"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Tecnos201::GerarConstrucaoCivil() {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  if (c.LocalConstrucao.empty() && c.CodigoObra.empty() && c.Art.empty()) return nullptr;
  auto no = GerarGrupo(*this, "ConstrucaoCivil", c, kObra);
  const std::string reforma = Provider.SimNaoToStr(c.ReformaCivil);
  if (vero::rtl::Trim(reforma).empty())
    Anexar(*no, Campo(F::fcTexto, "#53", "ReformaCivil", 1, 15, 1, reforma, "Reforma Civil"));
  else
    Anexar(*no, Campo(F::fcInteiro, "#53", "ReformaCivil", 1, 15, 1, reforma, "Reforma Civil"));
  GerarCampos(*this, *no, c, kCib);
  for (const TDescricaoCampo<TEndereco>& campo : kEnderecoObra)
    no->AppendChild(campo.Formato == F::fcInteiro ? CampoInteiroDeTexto(*this, campo, c.Endereco)
                                                  : GerarCampo(*this, campo, c.Endereco));
  return no;
}

void TNFSeW_Tecnos201::PrepararIni(TNFSeIniWriter& AEscritor) {
  AEscritor.SecoesDoLayout = [this](vero::rtl::TCustomIniFile& ini) {
    const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
    if (!c.CodigoObra.empty() || !c.Art.empty() || !c.LocalConstrucao.empty())
      GravarChavesIni<TNFSe>(ini, "ConstrucaoCivil", *NFSe, Provider, kIniConstrucaoCivil);
    GravarChavesIni<TNFSe>(ini, "Servico", *NFSe, Provider, kIniServico);
    // No IBSCBSDPS section or its groups: only the provider's six amounts.
    for (const char* secao : {"IBSCBSDPS", "Destinatario", "Imovel", "gIBSCBS", "gTribRegular", "gDif"})
      ini.EraseSection(secao);
    for (int i = 1; i <= 99 && ini.SectionExists(NomeSecaoNumerada("gRefNFSe", i, 2)); ++i)
      ini.EraseSection(NomeSecaoNumerada("gRefNFSe", i, 2));
    for (int i = 1; i <= 1000 && ini.SectionExists(NomeSecaoNumerada("Documentos", i, 4)); ++i)
      ini.EraseSection(NomeSecaoNumerada("Documentos", i, 4));
    if (ValoresIBSCBSPreenchidos(NFSe->IBSCBS.valores))
      GravarChavesIni<Tvalorestrib>(ini, "IBSCBSValores", NFSe->IBSCBS.valores, Provider, kIniIBSCBSValores);
  };
}

}  // namespace vero::documents::nfse
