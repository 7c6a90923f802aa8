// The Tecnos 2.01 RPS; element tables in TecnosCampos.h.

#include "documents/nfse/layouts/Tecnos/TecnosWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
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
  // The text is judged before it is formatted, because an empty string has no integer form. Trim
  // makes a number of blanks alone count as empty, and that case goes out as text with the row's
  // own tag, sizes and occurrences. A number such as "120" goes on to GerarCampo with the integer
  // format.
  const std::string texto = c.Membro.Valor(e).AsString();
  if (vero::rtl::Trim(texto).empty())
    return w.AddCampo(F::fcTexto, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, TVariant(std::string()), c.Descricao);
  return GerarCampo(w, c, e);
}

namespace v2 = abrasfv2;
using v2::Ocorrendo;
using W = TNFSeW_ABRASFv2;

// The tax burden as the general number text, no fixed decimals.
template <double TNFSe::*M>
TVariant CargaTexto(const W& w) {
  // A burden of 12.5 keeps its single decimal instead of being padded to two. Zero becomes the
  // text "0" and not an empty one, so a burden nobody filled in still has something to write.
  return TVariant(vero::rtl::FloatToStr(w.NFSe->*M));
}
// Adapts a shared burden row: text format, minimum size 1, the row's own maximum, the given value
// function and one occurrence. The row comes in by value, so the shared ABRASF 2 row stays as it
// is for other layouts. The description is replaced by the tag.
constexpr TLinhaV2 Carga(TLinhaV2 l, TVariant (*valor)(const W&)) {
  l = Ocorrendo(v2::ComValor(v2::ComFormato(l, F::fcTexto, 1, l.Campo.Max), valor), 1);
  l.Campo.Descricao = l.Campo.Tag;
  return l;
}

// The RPS whenever numbered, the fact's date after the taker, fixed
// occurrences, the city of the provider and the PIS/COFINS codes at the end.
constexpr TLinhaV2 kDeclaracaoTecnos[] = {
    v2::GrupoV2([](W& w, TVozuXmlNode& no) {
      // Without an RPS number no RPS node is added, and the declaration then begins with the
      // Competencia row.
      if (!w.NFSe->IdentificacaoRps.Numero.empty()) no.AppendChild(w.GerarRps());
    }),
    Ocorrendo(v2::ComFormato(v2::kCompetencia, F::fcDataHora, 19, 19), 1),
    v2::GrupoDe<&W::GerarServico>(),
    v2::GrupoDe<&W::GerarPrestador>(),
    v2::GrupoDe<&W::GerarTomador>(),
    v2::Linha({"DataFatoGerador", "", F::fcDataHora, 19, 19, 0, {},
               {[](const W& w) { return TVariant::DataHora(w.NFSe->DataFatoGerador); }}, "Data do Fato Gerador"}),
    v2::GrupoDe<&W::GerarIntermediarioServico>(),
    v2::GrupoDe<&W::GerarConstrucaoCivil>(),
    Ocorrendo(v2::kRegimeEspecialTributacao, 1),
    Ocorrendo(v2::kNaturezaOperacao, 1),
    Ocorrendo(v2::kOptanteSimplesNacional, 1),
    Ocorrendo(v2::kIncentivoFiscal, 1),
    Carga(v2::kPercentualCargaTributaria, CargaTexto<&TNFSe::PercentualCargaTributaria>),
    Carga(v2::kValorCargaTributaria, CargaTexto<&TNFSe::ValorCargaTributaria>),
    Carga(v2::kPercentualCargaTributariaMunicipal, CargaTexto<&TNFSe::PercentualCargaTributariaMunicipal>),
    Carga(v2::kValorCargaTributariaMunicipal, CargaTexto<&TNFSe::ValorCargaTributariaMunicipal>),
    Carga(v2::kPercentualCargaTributariaEstadual, CargaTexto<&TNFSe::PercentualCargaTributariaEstadual>),
    Carga(v2::kValorCargaTributariaEstadual, CargaTexto<&TNFSe::ValorCargaTributariaEstadual>),
    Ocorrendo(v2::ComTamanho(v2::kOutrasInformacoes, 0, 255), 1),
    Ocorrendo(v2::kTipoNota, 1),
    Ocorrendo(v2::kSiglaUF, 1),
    Ocorrendo(v2::ComValor(v2::ComFormato(v2::kIdCidade, F::fcTexto, 7, 7),
                           [](const W& w) {
                             // The provider's address has precedence and the service's city is the
                             // fallback: with an empty provider code and a service code of
                             // 3106200, the element gets 3106200. The code is passed on as it
                             // stands, without stripping punctuation.
                             const TNFSe& n = *w.NFSe;
                             return TVariant(n.Prestador.Endereco.CodigoMunicipio.empty()
                                                 ? n.Servico.CodigoMunicipio
                                                 : n.Prestador.Endereco.CodigoMunicipio);
                           }),
              1),
    Ocorrendo(v2::kEspecieDocumento, 1),
    Ocorrendo(v2::kSerieTalonario, 1),
    Ocorrendo(v2::kFormaPagamento, 1),
    Ocorrendo(v2::kNumeroParcelas, 1),
    v2::Linha({"CodigoSituacaoTributariaPisCofins", "", F::fcTexto, 2, 2, 0, {},
               {[](const W& w) { return TVariant(VozuNFSeXConversao::CSTToStr(w.NFSe->Servico.Valores.tribFed.CST)); }},
               "Situação Tributária do PIS/COFINS"}),
    v2::Linha({"TipoRetencaoPisCofins", "", F::fcTexto, 1, 1, 1, {},
               {[](const W& w) {
                 // Unlike the CST row above, this one has one occurrence instead of zero.
                 return TVariant(
                     VozuNFSeXConversao::tpRetPisCofinsToStr(w.NFSe->Servico.Valores.tribFed.tpRetPisCofins));
               }},
               "Tipo de Retenção do PIS/COFINS"}),
};

// A shorter street type, no city name or second postal code, the country
// under its setting alone.
constexpr TLinhaV2 kEnderecoTomadorTecnos[] = {
    v2::kEnderecoTomador,
    v2::ComTamanho(v2::kTipoLogradouroTomador, 1, 50),
    v2::kLogradouroTomador,
    v2::kNumeroTomador,
    v2::kComplementoTomador,
    v2::kBairroTomador,
    v2::kCodigoMunicipioTomador,
    v2::kUfTomador,
    v2::Linha({"CodigoPais", "#44", F::fcInteiro, 4, 4, 0, {},
               {[](const W& w) { return TVariant(w.NFSe->Tomador.Endereco.CodigoPais); }}, "Código do País"},
              v2::Pela<&W::OcorrCodigoPaisTomador>()),
    v2::kCepTomador,
};

}  // namespace

// The shared settings come first so that the layout's adjustments are applied on top of them; in
// the other order the base could overwrite them. The adjustments are asked for by ClassName(), so
// that text works as a key and must not be changed on its own.
void TNFSeW_Tecnos201::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

// The ID is "1", the digits of the provider's CNPJ or CPF, and the RPS number filled with zeros to
// 16 places. CNPJ 12.345.678/0001-95 with RPS 77 gives 1, 12345678000195 and 0000000000000077
// joined, 31 characters; a CPF gives 28. Punctuation is removed first, since it would change the
// length.
void TNFSeW_Tecnos201::DefinirIDDeclaracao() {
  NFSe->InfID.ID = "1" + fnd::OnlyNumber(NFSe->Prestador.IdentificacaoPrestador.CNPJCPF) +
                   fnd::Poem_Zeros(fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero), 16);
}

// A fixed namespace, which does not depend on the provider's configuration; the declaration below
// takes it from here.
std::string TNFSeW_Tecnos201::DefinirNameSpaceDeclaracao() { return std::string(kNameSpaceABRASF); }

// Builds two levels: the outer envelope, which is what the caller receives, and the declaration
// inside it, which carries the namespace, the Id attribute and the rows of kDeclaracaoTecnos. The
// RPS, service, provider, taker and building-site groups come from those rows, which call back
// into this writer's methods.
std::unique_ptr<TVozuXmlNode> TNFSeW_Tecnos201::GerarInfDeclaracaoPrestacaoServico() {
  auto envelope = CreateElement("tcDeclaracaoPrestacaoServico");
  auto no = CreateElement("InfDeclaracaoPrestacaoServico");
  no->SetNamespace(DefinirNameSpaceDeclaracao());
  // The ID has to be computed before the attribute below copies it, or the attribute would carry
  // whatever InfID held earlier.
  DefinirIDDeclaracao();
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  // A provider configured without an attribute name gets no Id attribute; the ID is still kept in
  // InfID.
  if (!atributo.empty()) no->SetAttribute(atributo, NFSe->InfID.ID);
  GerarLinhas(*no, kDeclaracaoTecnos);
  envelope->AppendChild(std::move(no));
  return envelope;
}

// Returns tcDadosServico and not a bare Valores: the base class builds Valores, the six IBS/CBS
// amounts are added at its end, and the result becomes the first child of the wrapper. The service
// elements follow as its siblings. The order of the calls is the order of the elements, so a new
// field must be put in at its place in the layout.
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
  // Only digits are kept, so "6201-5/01" becomes "6201501" and fits the limit of 7, which the
  // punctuated text would exceed.
  Anexar(*dados, Campo(F::fcTexto, "#30", "CodigoCnae", 1, 7, 1, fnd::OnlyNumber(s.CodigoCnae), "Código CNAE"));
  Anexar(*dados, Campo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, 0, s.CodigoTributacaoMunicipio,
                       "Código de Tributação"));
  Anexar(*dados, Campo(F::fcTexto, "#32", "Discriminacao", 1, 2000, 1, TextoComQuebras(s.Discriminacao),
                       "Discriminação do Serviço"));
  Anexar(*dados, Campo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, 1, fnd::OnlyNumber(s.CodigoMunicipio),
                       "Código do Municipio"));
  Anexar(*dados, Campo(F::fcInteiro, "#35", "CodigoPais", 4, 4, 1, s.CodigoPais, "Código do País"));
  // For a country other than 1058 the same code is written a second time, as CodigoPaisPrestacao.
  // An unset code of 0 also differs from 1058 and takes this branch.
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
  // The currency decides whether the foreign-trade group exists: with tpMoeda at 0 nothing is
  // written, even if other members of ComExterior are filled.
  if (s.ComExterior.tpMoeda > 0)
    dados->AppendChild(GerarGrupo(*this, "ComercioExterior", s.ComExterior, kComercioExterior));
  return dados;
}

// The table has static storage, so it stays valid after the call returns.
TTabelaV2 TNFSeW_Tecnos201::LinhasEnderecoTomador() const { return kEnderecoTomadorTecnos; }

std::unique_ptr<TVozuXmlNode> TNFSeW_Tecnos201::GerarConstrucaoCivil() {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  // The group depends on these three texts alone; an address, a Cib or ReformaCivil without any of
  // them writes nothing. PrepararIni makes the same test, and the two must stay alike for the XML
  // and the INI to agree on whether there is a site.
  if (c.LocalConstrucao.empty() && c.CodigoObra.empty() && c.Art.empty()) return nullptr;
  auto no = GerarGrupo(*this, "ConstrucaoCivil", c, kObra);
  const std::string reforma = Provider.SimNaoToStr(c.ReformaCivil);
  // The provider's code may be blank, which cannot be formatted as an integer, so a blank goes out
  // as text. Both branches use one occurrence and the same sizes.
  if (vero::rtl::Trim(reforma).empty())
    Anexar(*no, Campo(F::fcTexto, "#53", "ReformaCivil", 1, 15, 1, reforma, "Reforma Civil"));
  else
    Anexar(*no, Campo(F::fcInteiro, "#53", "ReformaCivil", 1, 15, 1, reforma, "Reforma Civil"));
  GerarCampos(*this, *no, c, kCib);
  // NumeroObra and CepObra, the two integer rows, take the path that tolerates an empty text; the
  // other rows are generated directly.
  for (const TDescricaoCampo<TEndereco>& campo : kEnderecoObra)
    no->AppendChild(campo.Formato == F::fcInteiro ? CampoInteiroDeTexto(*this, campo, c.Endereco)
                                                  : GerarCampo(*this, campo, c.Endereco));
  return no;
}

// Writes nothing itself: it installs a function that the INI writer calls later. The function
// holds a pointer to this object, so this writer and its NFSe must still exist at that time. It
// erases sections as well as adding them, so it has to run after the shared sections are in the
// file.
void TNFSeW_Tecnos201::PrepararIni(TNFSeIniWriter& AEscritor) {
  AEscritor.SecoesDoLayout = [this](vero::rtl::TCustomIniFile& ini) {
    const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
    if (!c.CodigoObra.empty() || !c.Art.empty() || !c.LocalConstrucao.empty())
      GravarChavesIni<TNFSe>(ini, "ConstrucaoCivil", *NFSe, Provider, kIniConstrucaoCivil);
    GravarChavesIni<TNFSe>(ini, "Servico", *NFSe, Provider, kIniServico);
    // No IBSCBSDPS section or its groups: only the provider's six amounts.
    for (const char* secao : {"IBSCBSDPS", "Destinatario", "Imovel", "gIBSCBS", "gTribRegular", "gDif"})
      ini.EraseSection(secao);
    // The numbering is taken to be consecutive from 1, and the loop ends at the first number that
    // is absent. With sections 1 to 3 present, three are erased and the check for 4 stops it. The
    // Documentos loop below works the same way, up to 1000.
    for (int i = 1; i <= 99 && ini.SectionExists(NomeSecaoNumerada("gRefNFSe", i, 2)); ++i)
      ini.EraseSection(NomeSecaoNumerada("gRefNFSe", i, 2));
    for (int i = 1; i <= 1000 && ini.SectionExists(NomeSecaoNumerada("Documentos", i, 4)); ++i)
      ini.EraseSection(NomeSecaoNumerada("Documentos", i, 4));
    // Six amounts without a positive one leave no section, and the reader then skips this step.
    if (ValoresIBSCBSPreenchidos(NFSe->IBSCBS.valores))
      GravarChavesIni<Tvalorestrib>(ini, "IBSCBSValores", NFSe->IBSCBS.valores, Provider, kIniIBSCBSValores);
  };
}

}  // namespace vero::documents::nfse
