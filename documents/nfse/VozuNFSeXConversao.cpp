#include "documents/nfse/VozuNFSeXConversao.h"

#include <algorithm>
#include <array>
#include <limits>

#include "documents/core/ConversaoEnumerado.h"
#include "documents/nfse/TabelasTOM.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::VozuNFSeXConversao {

using vero::documents::Ordinal;
using vero::documents::TEnumCodigo;
using vero::documents::TextoIgualSemCaixa;
using vero::documents::TTabelaTipada;

// ======== the generic look-ups ========

int StrToEnumeradoNFSe(bool& ok, std::string_view texto, std::span<const std::string_view> codigos,
                       std::span<const int> valores) {
  int resultado = -1;
  for (std::size_t i = 0; i < codigos.size(); ++i)
    if (TextoIgualSemCaixa(texto, codigos[i])) resultado = valores[i];
  ok = resultado != -1;
  if (!ok) resultado = valores[0];
  return resultado;
}

std::string EnumeradoToStrNFSe(int valor, std::span<const std::string_view> codigos, std::span<const int> valores) {
  std::string_view resultado;
  for (std::size_t i = 0; i < valores.size(); ++i)
    if (valores[i] == valor) resultado = codigos[i];
  return std::string(resultado);
}

namespace {

// The wrappers' form of the same look-ups over one list of (value, code,
// description) rows.
template <typename E, std::size_t N>
E LerLista(bool& ok, std::string_view texto, const TEnumCodigo<E> (&lista)[N]) {
  int resultado = -1;
  for (const auto& item : lista)
    if (TextoIgualSemCaixa(texto, item.Codigo)) resultado = Ordinal(item.Valor);
  ok = resultado != -1;
  return ok ? static_cast<E>(resultado) : lista[0].Valor;
}

template <typename E, std::size_t N>
std::string EscreverLista(E valor, const TEnumCodigo<E> (&lista)[N], bool descricao = false) {
  std::string_view resultado;
  for (const auto& item : lista)
    if (item.Valor == valor) resultado = descricao ? item.Descricao : item.Codigo;
  return std::string(resultado);
}

template <typename E, std::size_t N>
std::string EscreverTabela(E valor, const TTabelaTipada<E, N>& tabela) {
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  return i < N ? std::string(tabela.Codigos[i]) : std::string();
}

template <typename E, std::size_t N>
E LerTabela(std::string_view texto, const TTabelaTipada<E, N>& tabela) {
  return vero::documents::StrToEnumeradoTipado(texto, tabela);
}

}  // namespace

#define VERO_NFSE_LISTA(Tipo, Nome, lista)                                                                \
  std::string Nome##ToStr(Tipo valor) { return EscreverLista(valor, lista); }                            \
  Tipo StrTo##Nome(bool& ok, std::string_view texto) { return LerLista(ok, texto, lista); }

#define VERO_NFSE_TABELA(Tipo, Nome, tabela)                                                              \
  std::string Nome##ToStr(Tipo valor) { return EscreverTabela(valor, tabela); }                          \
  Tipo StrTo##Nome(std::string_view texto) { return LerTabela(texto, tabela); }

// ======== providers and sending mode ========

namespace {

constexpr std::array<std::string_view, kQuantosProvedores> kNomesProvedores = {
    "proNenhum", "proPadraoNacional", "proAbaco", "proABase", "proActcon", "proAdm", "proADPM", "proAEG",
    "proAgili", "proAspec", "proAssessorPublico", "proAsten", "proBauhaus", "proBetha", "proBHISS",
    "proBWSistemas", "proCenti", "proCIGA", "proCitta", "proConam", "proContass", "proCoplan", "proCTA",
    "proCTAConsult", "proDataSmart", "proDBSeller", "proDeISS", "proDesenvolve", "proDigifred", "proDSF",
    "proeGoverneISS", "proeISS", "proEL", "proElmar", "proEloTech", "proEquiplano", "proeReceita", "proEtherium",
    "proFacundo", "proFGMaiss", "profintelISS", "proFiorilli", "proFisco", "proFISSLex", "proFuturize",
    "proGeisWeb", "progeNFe", "proGestaoISS", "proGiap", "proGinfes", "proGiss", "proGovBR", "proGovDigital",
    "proGoverna", "proHM2", "proHorus", "proiiBrasil", "proInfisc", "proIntertec", "proIPM", "proIsaneto",
    "proISSBarueri", "proISSCamacari", "proISSCambe", "proISSCampinas", "proISSCuritiba", "proISSDigital",
    "proISSDSF", "proISSe", "proISSFortaleza", "proISSGoiania", "proISSIntel", "proISSJoinville", "proISSLegal",
    "proISSLencois", "proISSMap", "proISSNatal", "proISSNet", "proISSPortoVelho", "proISSRecife", "proISSRio",
    "proISSSalvador", "proISSSaoPaulo", "proISSSJP", "proISSVitoria", "proKalana", "proLexsom", "proLibre",
    "proLink3", "proMegaSoft", "proMetropolisWeb", "proMitra", "proModernizacaoPublica", "proNEAInformatica",
    "proNFEletronica", "proNFSeBrasil", "proNotaInteligente", "proPrescon", "proPriMax", "proProdata",
    "proPRODAUB", "proPronim", "proPublica", "proPublicSoft", "proRLZ", "proSam", "proSaatri", "proSafeWeb",
    "proSH3", "proSiam", "proSiapNet", "proSiappa", "proSiapSistemas", "proSiat", "proSigCorp", "proSigep",
    "proSigISS", "proSigISSWeb", "proSilTecnologia", "proSimple", "proSimplISS", "proSintese", "proSisPMJP",
    "proSistemas4R", "proSmarAPD", "proSmart4", "proSoftPlan", "proSpeedGov", "proSSInformatica", "proSudoeste",
    "proSysISS", "proSystemPro", "proTcheInfo", "proTecnos", "proThema", "proTinus", "proTiplan", "proTributus",
    "proVersaTecnologia", "proVirtual", "proWebFisco", "proWebISS", "proXTRTecnologia"};
static_assert(vero::documents::ListaCompleta(kNomesProvedores));
static_assert(Ordinal(TnfseProvedor::proXTRTecnologia) + 1 == kQuantosProvedores);

char MinusculaAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr TEnumCodigo<TmodoEnvio> kModoEnvio[] = {
    {TmodoEnvio::meAutomatico, "Automatico"},
    {TmodoEnvio::meLoteAssincrono, "Enviar Lote Assíncrono"},
    {TmodoEnvio::meLoteSincrono, "Enviar Lote Síncrono"},
    {TmodoEnvio::meUnitario, "Gerar NFSe"},
    {TmodoEnvio::meTeste, "Teste de Envio de Lote"},
};

}  // namespace

std::string_view NomeProvedor(TnfseProvedor valor) {
  const auto i = static_cast<std::size_t>(Ordinal(valor));
  return i < kNomesProvedores.size() ? kNomesProvedores[i] : std::string_view();
}

TnfseProvedor StrToProvedor(std::string_view nome) {
  // The comparison reads no more than 255 characters of either text.
  std::string texto = "pro" + std::string(nome);
  const std::string_view alvo = std::string_view(texto).substr(0, 255);
  for (std::size_t i = 0; i < kNomesProvedores.size(); ++i) {
    const std::string_view candidato = kNomesProvedores[i].substr(0, 255);
    if (candidato.size() == alvo.size() &&
        std::equal(candidato.begin(), candidato.end(), alvo.begin(),
                   [](char a, char b) { return MinusculaAscii(a) == MinusculaAscii(b); }))
      return static_cast<TnfseProvedor>(i);
  }
  return TnfseProvedor::proNenhum;
}

std::string ModoEnvioToStr(TmodoEnvio valor) { return EscreverLista(valor, kModoEnvio); }

// ======== helpers ========

std::string ObterDescricaoServico(std::string_view codigo) {
  std::string resultado;
  const std::string arquivo = vero::foundation::ApplicationPath() + "TabServicos.txt";
  if (!vero::rtl::FileExists(arquivo) || codigo.empty()) return resultado;
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(arquivo);
  for (int i = 0; i < linhas.Count() && resultado.empty(); ++i) {
    std::string linha = linhas[i];
    const auto p = linha.find(codigo);
    if (p == std::string::npos) continue;
    linha.erase(p, codigo.size());
    resultado = vero::foundation::VozuStr(vero::rtl::Trim(linha));
  }
  return resultado;
}

std::string MontarChaveNFSe(int32_t codigoUF, vero::rtl::TDateTime data, std::string_view texto, int64_t numero,
                            int32_t modelo) {
  return vero::foundation::Poem_Zeros(codigoUF, 2) + vero::rtl::FormatDateTime("YYMM", data) + std::string(texto) +
         vero::foundation::Poem_Zeros(modelo, 2) + vero::foundation::Poem_Zeros(numero, 15);
}

std::string ObterConteudoTag(std::string_view xml, std::string_view tag, bool manterTag, bool aceitaPrefixo) {
  // Positions as 1-based, 0 for not found.
  auto pos = [&](std::string_view agulha, std::size_t de = 0) -> std::size_t {
    const auto p = xml.find(agulha, de);
    return p == std::string_view::npos ? 0 : p + 1;
  };
  const std::string tg(tag);
  std::size_t inicio = pos("<" + tg);
  std::size_t fim = 0;
  if (inicio != 0) {
    if (manterTag) {
      const std::size_t q = pos("/" + tg);
      if (q != 0) fim = q + tg.size() + 3;
    } else {
      const std::size_t gt = pos(">", inicio - 1);
      inicio = gt == 0 ? 1 : gt + 1;
      fim = pos("/" + tg + ">");
    }
  }
  if (fim == 0 && aceitaPrefixo) {
    const std::size_t p = pos(":" + tg);
    if (p <= 1) return {};
    // The prefix: back from p to the nearest "<" before it.
    const std::size_t antes = p - 1;  // characters before ':'
    const std::size_t lt = xml.rfind('<', antes - 1);
    const std::size_t de = lt == std::string_view::npos ? 0 : lt + 1;
    const std::string prefixo(xml.substr(de, antes - de));
    return vero::foundation::SeparaDados(xml, prefixo + ":" + tg, manterTag, false, true);
  }
  if (fim <= inicio + 1) return {};
  return std::string(xml.substr(inicio - 1, fim - inicio - 1));
}

// ======== list shape, first group ========

namespace {

using S = TStatusNFSe;
constexpr TEnumCodigo<S> kStatusNFSe[] = {{S::snNormal, "1"}, {S::snCancelado, "2"}, {S::snSubstituido, "3"}};

constexpr TEnumCodigo<TTipoEmissao> kTipoEmissao[] = {
    {TTipoEmissao::teNormalNFSe, "N"}, {TTipoEmissao::teContigenciaNFSe, "C"}};

constexpr TEnumCodigo<TEmpreitadaGlobal> kEmpreitadaGlobal[] = {
    {TEmpreitadaGlobal::EgConstrucaoCivil, "1"}, {TEmpreitadaGlobal::EgOutros, "2"}};

using V = TVersaoNFSe;
constexpr TEnumCodigo<V> kVersaoNFSe[] = {
    {V::ve100, "1.00"}, {V::ve101, "1.01"}, {V::ve102, "1.02"}, {V::ve103, "1.03"}, {V::ve200, "2.00"},
    {V::ve201, "2.01"}, {V::ve202, "2.02"}, {V::ve203, "2.03"}, {V::ve204, "2.04"}, {V::ve302, "3.02"}};

constexpr TEnumCodigo<TnfseFrete> kTipoFrete[] = {{TnfseFrete::tfPrestador, "0"}, {TnfseFrete::tfTomador, "1"}};

constexpr TEnumCodigo<TnfseCanhoto> kCanhoto[] = {
    {TnfseCanhoto::tcNenhum, "0"}, {TnfseCanhoto::tcCabecalho, "1"}, {TnfseCanhoto::tcRodape, "2"}};

using R = TRegRec;
constexpr TEnumCodigo<R> kRegRec[] = {
    {R::regNenhum, ""},        {R::regMovimento, "00"},     {R::regCancelado, "02"},      {R::regIsento, "03"},
    {R::regImune, "04"},       {R::regNaoIncidencia, "07"}, {R::regEstimativa, "08"},     {R::regSocLiberal, "09"},
    {R::regSimplesNacional, "11"}, {R::regMEI, "12"}};

using F = TFrmRec;
constexpr TEnumCodigo<F> kFrmRec[] = {
    {F::frmNenhum, ""},           {F::frmNormal, "00"},          {F::frmRetidoNaFonte, "01"},
    {F::frmSimplesNacional, "03"}, {F::frmFixoAnual, "04"},      {F::frmSemRecolhimento, "05"},
    {F::frmDevidoOutroMunicipio, "06"}, {F::frmFixoMensal, "07"}};

using O = TOperacao;
constexpr TEnumCodigo<O> kOperacao[] = {{O::toSemDeducao, "A"},
                                        {O::toComDeducaoMateriais, "B"},
                                        {O::toImuneIsenta, "C"},
                                        {O::toDevolucaoSimplesRemessa, "D"},
                                        {O::toIntermediacao, "J"}};

using U = TUnidade;
constexpr TEnumCodigo<U> kUnidade[] = {{U::tuHora, "1"},          {U::tuQtde, "2"},  {U::tuMetroQuadrado, "3"},
                                       {U::tuMetro, "4"},         {U::tuUnidadeMigrada5, "5"},
                                       {U::tuMetroCubico, "6"},   {U::tuQuilo, "7"}};

using C = TtpConsulta;
constexpr TEnumCodigo<C> kTpConsulta[] = {{C::tcPorNumero, "1"},       {C::tcPorFaixa, "2"},
                                          {C::tcPorPeriodo, "3"},      {C::tcServicoPrestado, "4"},
                                          {C::tcServicoTomado, "5"},   {C::tcPorCodigoVerificacao, "6"},
                                          {C::tcPorChave, "7"}};

constexpr TEnumCodigo<TtpPeriodo> kTpPeriodo[] = {{TtpPeriodo::tpEmissao, "1"}, {TtpPeriodo::tpCompetencia, "2"}};

constexpr TEnumCodigo<TtpRetorno> kTpRetorno[] = {{TtpRetorno::trXml, "XML"}, {TtpRetorno::trPDF, "PDF"}};

using L = TTipoLancamento;
constexpr TEnumCodigo<L> kTipoLancamento[] = {{L::tlDevidoNoMunicPrestador, "N"},
                                              {L::tlDevidoNoMunicTomador, "T"},
                                              {L::tlSimplesNacional, "P"},
                                              {L::tlIsentoImune, "R"},
                                              {L::tlCancelado, "C"}};

constexpr TEnumCodigo<TtpEmit> kTpEmit[] = {
    {TtpEmit::tePrestador, "1"}, {TtpEmit::teTomador, "2"}, {TtpEmit::teIntermediario, "3"}};

constexpr TEnumCodigo<TOptanteSN> kOptanteSN[] = {{TOptanteSN::osnNaoOptante, "1", "Não"},
                                                  {TOptanteSN::osnOptanteMEI, "2", "MEI"},
                                                  {TOptanteSN::osnOptanteMEEPP, "3", "ME/EPP"}};

constexpr TEnumCodigo<TRegimeApuracaoSN> kRegimeApuracaoSN[] = {
    {TRegimeApuracaoSN::raFederaisMunicipalpeloSN, "1"},
    {TRegimeApuracaoSN::raFederaisSN, "2"},
    {TRegimeApuracaoSN::raFederaisMunicipalforaSN, "3"}};

using M = TcMotivo;
constexpr TEnumCodigo<M> kCMotivo[] = {{M::cmDesenquadramento, "01"}, {M::cmEnquadramento, "02"},
                                       {M::cmInclusao, "03"},         {M::cmExclusao, "04"},
                                       {M::cmRejeicao, "05"},         {M::cmOutros, "99"}};

using P = TmdPrestacao;
constexpr TEnumCodigo<P> kMdPrestacao[] = {{P::mpDesconhecido, "0"},
                                           {P::mpTransfronteirico, "1"},
                                           {P::mpConsumoBrasil, "2"},
                                           {P::mpMovimentoTempPessoasFisicas, "3"},
                                           {P::mpConsumoExterior, "4"},
                                           {P::mpNenhum, ""}};

using VP = TvincPrest;
constexpr TEnumCodigo<VP> kVincPrest[] = {{VP::vpSemVinculo, "0"}, {VP::vpControlada, "1"}, {VP::vpControladora, "2"},
                                          {VP::vpColigada, "3"},   {VP::vpMatriz, "4"},     {VP::vpFilial, "5"},
                                          {VP::vpOutro, "6"},      {VP::vpDesconhecido, "9"}};

using MP = TmecAFComexP;
constexpr TEnumCodigo<MP> kMecAFComexP[] = {{MP::mapsDesconhecido, "00"}, {MP::mapsNenhum, "01"},
                                            {MP::mapsACC, "02"},          {MP::mapsACE, "03"},
                                            {MP::mapsBNDESPos, "04"},     {MP::mapsBNDESPre, "05"},
                                            {MP::mapsFGE, "06"},          {MP::mapsPROEXEqual, "07"},
                                            {MP::mapsPROEXFinanc, "08"}};

// Value n carries the two digits of n.
using MT = TmecAFComexT;
constexpr TEnumCodigo<MT> kMecAFComexT[] = {
    {MT::matsDesconhecido, "00"},        {MT::matsNenhum, "01"},           {MT::matsAdmPublica, "02"},
    {MT::matsAlugueis, "03"},            {MT::matsArredondamento, "04"},   {MT::matsComissao, "05"},
    {MT::matsDespesas, "06"},            {MT::matsEventosFIFASubsidiaria, "07"}, {MT::matsEventosFIFA, "08"},
    {MT::matsFretes, "09"},              {MT::matsMaterialAeronautico, "10"}, {MT::matsPromocaoBens, "11"},
    {MT::matsPromocaoTuristicos, "12"},  {MT::matsPromocaoBrasilExt, "13"}, {MT::matsPromocaoServicoExt, "14"},
    {MT::matsRECINE, "15"},              {MT::matsRECOPA, "16"},           {MT::matsPatentes, "17"},
    {MT::matsREICOMP, "18"},             {MT::matsREIDI, "19"},            {MT::matsREPENEC, "20"},
    {MT::matsREPES, "21"},               {MT::matsRETAERO, "22"},          {MT::matsRETID, "23"},
    {MT::matsRoyalties, "24"},           {MT::matsServicosAvaliacao, "25"}, {MT::matsZPE, "26"}};

constexpr TEnumCodigo<TMovTempBens> kMovTempBens[] = {{TMovTempBens::mtDesconhecido, "0"},
                                                      {TMovTempBens::mtNao, "1"},
                                                      {TMovTempBens::mtVincDeclImport, "2"},
                                                      {TMovTempBens::mtVincDeclExport, "3"}};

constexpr TEnumCodigo<Tcateg> kCateg[] = {{Tcateg::cLocacao, "1"},
                                          {Tcateg::cSubLocacao, "2"},
                                          {Tcateg::cArrendamento, "3"},
                                          {Tcateg::cDireitoPassagem, "4"},
                                          {Tcateg::cPermissao, "5"}};

constexpr TEnumCodigo<Tobjeto> kObjeto[] = {{Tobjeto::oFerrovia, "1"}, {Tobjeto::oRodovia, "2"},
                                            {Tobjeto::oPostes, "3"},   {Tobjeto::oCabos, "4"},
                                            {Tobjeto::oDutos, "5"},    {Tobjeto::oCondutos, "6"}};

using CV = TcategVeic;
constexpr TEnumCodigo<CV> kCategVeic[] = {
    {CV::cvDesconhecido, "00"},           {CV::cvAutomovel, "01"},
    {CV::cvCaminhao, "02"},               {CV::cvAutomovelComSemiReboque, "03"},
    {CV::cvCaminhaoComSemiReboque, "04"}, {CV::cvAutomovelComReboque, "05"},
    {CV::cvCaminhaoComReboque, "06"},     {CV::cvCaminhaoTratorComSemiReboque, "07"},
    {CV::cvMotocicleta, "08"},            {CV::cvVeiculoEspecial, "09"},
    {CV::cvVeiculoIsento, "10"}};

constexpr TEnumCodigo<Trodagem> kRodagem[] = {{Trodagem::trSimples, "1"}, {Trodagem::trDupla, "2"}};

constexpr TEnumCodigo<TtribISSQN> kTribISSQN[] = {{TtribISSQN::tiOperacaoTributavel, "1"},
                                                  {TtribISSQN::tiImunidade, "2"},
                                                  {TtribISSQN::tiExportacao, "3"},
                                                  {TtribISSQN::tiNaoIncidencia, "4"}};

using TI = TtpImunidade;
constexpr TEnumCodigo<TI> kTpImunidade[] = {{TI::timNenhum, ""},   {TI::timImunidade, "0"},
                                            {TI::timPatrimonio, "1"}, {TI::timTemplos, "2"},
                                            {TI::timPatrimonioPartidos, "3"}, {TI::timLivros, "4"},
                                            {TI::timFonogramas, "5"}};

}  // namespace

VERO_NFSE_LISTA(TStatusNFSe, StatusNFSe, kStatusNFSe)
VERO_NFSE_LISTA(TTipoEmissao, TipoEmissao, kTipoEmissao)
VERO_NFSE_LISTA(TEmpreitadaGlobal, EmpreitadaGlobal, kEmpreitadaGlobal)
VERO_NFSE_LISTA(TVersaoNFSe, VersaoNFSe, kVersaoNFSe)
VERO_NFSE_LISTA(TnfseFrete, TipoFrete, kTipoFrete)
VERO_NFSE_LISTA(TnfseCanhoto, Canhoto, kCanhoto)
VERO_NFSE_LISTA(TRegRec, RegRec, kRegRec)
VERO_NFSE_LISTA(TFrmRec, FrmRec, kFrmRec)
VERO_NFSE_LISTA(TOperacao, OperacaoNFSe, kOperacao)
VERO_NFSE_LISTA(TUnidade, Unidade, kUnidade)
VERO_NFSE_LISTA(TtpConsulta, tpConsulta, kTpConsulta)
TtpPeriodo StrTotpPeriodo(bool& ok, std::string_view texto) { return LerLista(ok, texto, kTpPeriodo); }
TtpRetorno StrTotpRetorno(bool& ok, std::string_view texto) { return LerLista(ok, texto, kTpRetorno); }
VERO_NFSE_LISTA(TTipoLancamento, TipoLancamento, kTipoLancamento)
VERO_NFSE_LISTA(TtpEmit, tpEmit, kTpEmit)
VERO_NFSE_LISTA(TOptanteSN, OptanteSN, kOptanteSN)
std::string OptanteSNToDesc(TOptanteSN valor) { return EscreverLista(valor, kOptanteSN, true); }
VERO_NFSE_LISTA(TRegimeApuracaoSN, RegimeApuracaoSN, kRegimeApuracaoSN)
VERO_NFSE_LISTA(TcMotivo, cMotivo, kCMotivo)
VERO_NFSE_LISTA(TmdPrestacao, mdPrestacao, kMdPrestacao)
VERO_NFSE_LISTA(TvincPrest, vincPrest, kVincPrest)
VERO_NFSE_LISTA(TmecAFComexP, mecAFComexP, kMecAFComexP)
VERO_NFSE_LISTA(TmecAFComexT, mecAFComexT, kMecAFComexT)
VERO_NFSE_LISTA(TMovTempBens, MovTempBens, kMovTempBens)
VERO_NFSE_LISTA(Tcateg, categ, kCateg)
VERO_NFSE_LISTA(Tobjeto, objeto, kObjeto)
VERO_NFSE_LISTA(TcategVeic, categVeic, kCategVeic)
VERO_NFSE_LISTA(Trodagem, rodagem, kRodagem)
VERO_NFSE_LISTA(TtribISSQN, tribISSQN, kTribISSQN)
VERO_NFSE_LISTA(TtpImunidade, tpImunidade, kTpImunidade)

// ======== nature of operation ========

namespace {

constexpr TTabelaTipada<TnfseNaturezaOperacao, 114> kNaturezaOperacao = {
    "TnfseNaturezaOperacao",
    {"0",   "1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",   "10",  "11",  "12",  "13",  "14",
     "15",  "17",  "18",  "50",  "51",  "52",  "53",  "54",  "55",  "56",  "57",  "58",  "59",  "60",  "61",
     "62",  "63",  "64",  "65",  "66",  "67",  "68",  "69",  "70",  "71",  "72",  "78",  "79",  "81",  "91",
     "101", "102", "103", "104", "105", "106", "107", "108", "109", "110", "111", "112", "113", "114", "115",
     "116", "117", "118", "119", "121", "200", "201", "202", "203", "300", "301", "302", "304", "305", "400",
     "401", "501", "511", "512", "515", "521", "522", "539", "541", "549", "551", "601", "602", "603", "611",
     "612", "613", "615", "616", "621", "622", "701", "702", "704", "705", "711", "712", "901", "902", "911",
     "912", "921", "931", "951", "952", "971", "981", "991", ""}};
static_assert(vero::documents::ListaCompleta(kNaturezaOperacao));
static_assert(Ordinal(TnfseNaturezaOperacao::noNenhum) + 1 == 114);

}  // namespace

std::string NaturezaOperacaoToStr(TnfseNaturezaOperacao valor) { return EscreverTabela(valor, kNaturezaOperacao); }

TnfseNaturezaOperacao StrToNaturezaOperacao(bool& /*ok*/, std::string_view texto) {
  return LerTabela(texto, kNaturezaOperacao);
}

// ======== list shape, second group ========

namespace {

constexpr TEnumCodigo<TtpRetISSQN> kTpRetISSQN[] = {{TtpRetISSQN::trNaoRetido, "1"},
                                                    {TtpRetISSQN::trRetidoPeloTomador, "2"},
                                                    {TtpRetISSQN::trRetidoPeloIntermediario, "3"}};

constexpr TEnumCodigo<TtpBM> kTpBM[] = {{TtpBM::tbIsencao, "1"},
                                        {TtpBM::tbReducaoBCperc, "2"},
                                        {TtpBM::tbReducaoBCvalor, "3"},
                                        {TtpBM::tbAliquota, "4"},
                                        {TtpBM::tbNenhum, ""}};

constexpr TEnumCodigo<TtpSusp> kTpSusp[] = {
    {TtpSusp::tsNenhum, ""}, {TtpSusp::tsDecisaoJudicial, "1"}, {TtpSusp::tsProcessoAdm, "2"}};

using T = TCST;
constexpr TEnumCodigo<T> kCST[] = {
    {T::cstVazio, ""},  {T::cst00, "00"}, {T::cst01, "01"}, {T::cst02, "02"}, {T::cst03, "03"}, {T::cst04, "04"},
    {T::cst05, "05"},   {T::cst06, "06"}, {T::cst07, "07"}, {T::cst08, "08"}, {T::cst09, "09"}, {T::cst49, "49"},
    {T::cst50, "50"},   {T::cst51, "51"}, {T::cst52, "52"}, {T::cst53, "53"}, {T::cst54, "54"}, {T::cst55, "55"},
    {T::cst56, "56"},   {T::cst60, "60"}, {T::cst61, "61"}, {T::cst62, "62"}, {T::cst63, "63"}, {T::cst64, "64"},
    {T::cst65, "65"},   {T::cst66, "66"}, {T::cst67, "67"}, {T::cst70, "70"}, {T::cst71, "71"}, {T::cst72, "72"},
    {T::cst73, "73"},   {T::cst74, "74"}, {T::cst75, "75"}, {T::cst98, "98"}, {T::cst99, "99"}};

using TP = TCSTPis;
constexpr TEnumCodigo<TP> kCSTPis[] = {
    {TP::cstPisVazio, ""},   {TP::cstPis00, "00"}, {TP::cstPis01, "01"}, {TP::cstPis02, "02"},
    {TP::cstPis03, "03"},    {TP::cstPis04, "04"}, {TP::cstPis05, "05"}, {TP::cstPis06, "06"},
    {TP::cstPis07, "07"},    {TP::cstPis08, "08"}, {TP::cstPis09, "09"}, {TP::cstPis49, "49"}};

using RP = TtpRetPisCofins;
constexpr TEnumCodigo<RP> kTpRetPisCofins[] = {
    {RP::trpiscofinscsllNaoRetido, "0", "PIS/COFINS/CSLL Não Retidos"},
    {RP::trpcRetido, "1", "PIS/COFINS Retidos"},
    {RP::trpcNaoRetido, "2", "PIS/COFINS Não Retidos"},
    {RP::trpiscofinscsllRetido, "3", "PIS/COFINS/CSLL Retidos"},
    {RP::trpiscofinsRetidocsllNaoRetido, "4", "PIS/COFINS Retidos, CSLL Não Retido"},
    {RP::trPisRetidoCofinsCsllNaoRetido, "5", "PIS Retido, COFINS/CSLL Não Retido"},
    {RP::trCofinsRetidoPisCsllNaoRetido, "6", "COFINS Retido, PIS/CSLL Não Retido"},
    {RP::trCofinsCsllRetidoPisNaoRetido, "7", "PIS Não Retido, COFINS/CSLL Retidos"},
    {RP::trCsllRetidoPisCofinsNaoRetido, "8", "PIS/COFINS Não Retidos, CSLL Retido"},
    {RP::trPisCsllRetidoCofinsNaoRetido, "9", "COFINS Não Retido, PIS/CSLL Retidos"}};

constexpr TEnumCodigo<TindTotTrib> kIndTotTrib[] = {{TindTotTrib::indNao, "0"}, {TindTotTrib::indSim, "1"}};

constexpr TEnumCodigo<TambGer> kAmbGer[] = {{TambGer::agPrefeitura, "1", "Prefeitura"},
                                            {TambGer::agSistemaNacional, "2", "Sistema Nacional"}};

constexpr TEnumCodigo<TtpEmis> kTpEmis[] = {{TtpEmis::tePadraoNacional, "1"}, {TtpEmis::teProprio, "2"}};

constexpr TEnumCodigo<TprocEmi> kProcEmi[] = {
    {TprocEmi::peWebService, "1"}, {TprocEmi::peWebFisco, "2"}, {TprocEmi::peAppFisco, "3"}};

// teNenhum has no code: no text reads back as it.
using E = TtpEvento;
constexpr TEnumCodigo<E> kTpEvento[] = {
    {E::teCancelamento, "e101101", "Cancelamento de NFS-e"},
    {E::teCancelamentoSubstituicao, "e105102", "Cancelamento de NFS-e por Substituição"},
    {E::teAnaliseParaCancelamento, "e101103", "Solicitação de Análise Fiscal para Cancelamento de NFS-e"},
    {E::teCancelamentoDeferido, "e105104", "Cancelamento de NFS-e Deferido por Análise Fiscal"},
    {E::teCancelamentoIndeferido, "e105105", "Cancelamento de NFS-e Indeferido por Análise Fiscal"},
    {E::teConfirmacaoPrestador, "e202201", "Manifestação de NFS-e - Confirmação do Prestador"},
    {E::teConfirmacaoTomador, "e203202", "Manifestação de NFS-e - Confirmação do Tomador"},
    {E::teConfirmacaoIntermediario, "e204203", "Manifestação de NFS-e - Confirmação do Intermediário"},
    {E::teConfirmacaoTacita, "e205204", "Confirmação Tácita"},
    {E::teRejeicaoPrestador, "e202205", "Manifestação de NFS-e - Rejeição do Prestador"},
    {E::teRejeicaoTomador, "e203206", "Manifestação de NFS-e - Rejeição do Tomador"},
    {E::teRejeicaoIntermediario, "e204207", "Manifestação de NFS-e - Rejeição do Intermediário"},
    {E::teAnulacaoRejeicao, "e205208", "Anulação da Rejeição"},
    {E::teCancelamentoPorOficio, "e305101", "Cancelamento de NFS-e por Ofício"},
    {E::teBloqueioPorOficio, "e305102", "Bloqueio de NFS-e por Ofício"},
    {E::teDesbloqueioPorOficio, "e305103", "Desbloqueio de NFS-e por Ofício"}};

constexpr TEnumCodigo<TParamMunic> kParamMunic[] = {{TParamMunic::pmAliquota, "Aliquota"},
                                                    {TParamMunic::pmHistoricoAliquota, "HistoricoAliquota"},
                                                    {TParamMunic::pmConvenio, "Convenio"},
                                                    {TParamMunic::pmRegimesEspeciais, "RegimesEspeciais"},
                                                    {TParamMunic::pmRetencoes, "Retencoes"},
                                                    {TParamMunic::pmBeneficios, "Beneficios"}};

constexpr TEnumCodigo<TLayoutNFSe> kLayoutNFSe[] = {{TLayoutNFSe::lnfsProvedor, "0"},
                                                    {TLayoutNFSe::lnfsPadraoNacionalv1, "1"},
                                                    {TLayoutNFSe::lnfsPadraoNacionalv101, "2"}};

constexpr TEnumCodigo<TNaoNIF> kNaoNIF[] = {
    {TNaoNIF::tnnNaoInformado, "0"}, {TNaoNIF::tnnDispensado, "1"}, {TNaoNIF::tnnNaoExigencia, "2"}};

constexpr TEnumCodigo<TLocalPrestacao> kLocalPrestacao[] = {{TLocalPrestacao::lpMunicipio, "1"},
                                                            {TLocalPrestacao::lpForaMunicipio, "2"}};

}  // namespace

VERO_NFSE_LISTA(TtpRetISSQN, tpRetISSQN, kTpRetISSQN)
VERO_NFSE_LISTA(TtpBM, tpBM, kTpBM)
VERO_NFSE_LISTA(TtpSusp, tpSusp, kTpSusp)
VERO_NFSE_LISTA(TCST, CST, kCST)
VERO_NFSE_LISTA(TCSTPis, CSTPis, kCSTPis)
VERO_NFSE_LISTA(TtpRetPisCofins, tpRetPisCofins, kTpRetPisCofins)
std::string tpRetPisCofinsToDesc(TtpRetPisCofins valor) { return EscreverLista(valor, kTpRetPisCofins, true); }
VERO_NFSE_LISTA(TindTotTrib, indTotTrib, kIndTotTrib)
VERO_NFSE_LISTA(TambGer, ambGer, kAmbGer)
std::string ambGerToDesc(TambGer valor) { return EscreverLista(valor, kAmbGer, true); }
VERO_NFSE_LISTA(TtpEmis, tpEmis, kTpEmis)
VERO_NFSE_LISTA(TprocEmi, procEmi, kProcEmi)
VERO_NFSE_LISTA(TtpEvento, tpEvento, kTpEvento)
std::string tpEventoToDesc(TtpEvento valor) { return EscreverLista(valor, kTpEvento, true); }
std::string ParamMunicToStr(TParamMunic valor) { return EscreverLista(valor, kParamMunic); }
VERO_NFSE_LISTA(TLayoutNFSe, LayoutNFSe, kLayoutNFSe)
VERO_NFSE_LISTA(TNaoNIF, NaoNIF, kNaoNIF)
VERO_NFSE_LISTA(TLocalPrestacao, LocalPrestacao, kLocalPrestacao)

// ======== table shape, second group ========

namespace {

constexpr TTabelaTipada<TLogradouroLocalPrestacaoServico, 2> kLogradouroLocalPrestacaoServico = {
    "TLogradouroLocalPrestacaoServico", {"1", "2"}};
constexpr TTabelaTipada<TcMotivoEmisTI, 5> kCMotivoEmisTI = {"TcMotivoEmisTI", {"", "1", "2", "3", "4"}};
constexpr TTabelaTipada<TLayout, 3> kLayout = {"TLayout", {"ABRASF", "Próprio", "Padrão Nacional"}};
constexpr TTabelaTipada<TServicoAPIPadraoNacional, 7> kServicoAPIPadraoNacional = {
    "TServicoAPIPadraoNacional",
    {"ConsultarNFSeRPS", "ConsultarNFSePorChave", "EnviarEvento", "ConsultarEvento", "ConsultarDFe",
     "ConsultarParam", "ObterDANFSE"}};
constexpr TTabelaTipada<TIdLocalIncidencia, 8> kIdLocalIncidencia = {"TIdLocalIncidencia",
                                                                     {"0", "1", "2", "3", "4", "5", "6", "7"}};
constexpr TTabelaTipada<TfinNFSe, 3> kFinNFSe = {"TfinNFSe", {"0", "1", "2"}};
constexpr TTabelaTipada<TfinNFSe, 3> kFinNFSeDesc = {"TfinNFSe", {"Regular", "Crédito", "Débito"}};
constexpr TTabelaTipada<TindFinal, 2> kIndFinal = {"TindFinal", {"1", "0"}};
constexpr TTabelaTipada<TindDest, 2> kIndDest = {"TindDest", {"0", "1"}};
constexpr TTabelaTipada<TtipoChaveDFe, 4> kTipoChaveDFe = {"TtipoChaveDFe", {"1", "2", "3", "9"}};
constexpr TTabelaTipada<TtpReeRepRes, 5> kTpReeRepRes = {"TtpReeRepRes", {"01", "02", "03", "04", "99"}};
constexpr TTabelaTipada<TtpOperGovNFSe, 6> kTpOperGovNFSe = {"TtpOperGovNFSe", {"", "1", "2", "3", "4", "5"}};

static_assert(vero::documents::ListaCompleta(kServicoAPIPadraoNacional));
static_assert(vero::documents::ListaCompleta(kIdLocalIncidencia));
static_assert(vero::documents::ListaCompleta(kTpOperGovNFSe));

}  // namespace

TLogradouroLocalPrestacaoServico StrToLogradouroLocalPrestacaoServico(std::string_view texto) {
  return LerTabela(texto, kLogradouroLocalPrestacaoServico);
}
VERO_NFSE_TABELA(TcMotivoEmisTI, cMotivoEmisTI, kCMotivoEmisTI)
std::string LayoutToStr(TLayout valor) { return EscreverTabela(valor, kLayout); }
TServicoAPIPadraoNacional StrToServicoAPIPadraoNacional(std::string_view texto) {
  return LerTabela(texto, kServicoAPIPadraoNacional);
}
VERO_NFSE_TABELA(TIdLocalIncidencia, IdLocalIncidencia, kIdLocalIncidencia)
VERO_NFSE_TABELA(TfinNFSe, finNFSe, kFinNFSe)
std::string finNFSeToDesc(TfinNFSe valor) { return EscreverTabela(valor, kFinNFSeDesc); }
std::string indFinalToStr(TindFinal valor) { return EscreverTabela(valor, kIndFinal); }
TindFinal StrToindFinal(std::string_view texto) {
  if (vero::rtl::Trim(texto).empty()) return TindFinal::ifNao;
  return LerTabela(texto, kIndFinal);
}
VERO_NFSE_TABELA(TindDest, indDest, kIndDest)
VERO_NFSE_TABELA(TtipoChaveDFe, tipoChaveDFe, kTipoChaveDFe)
VERO_NFSE_TABELA(TtpReeRepRes, tpReeRepRes, kTpReeRepRes)
VERO_NFSE_TABELA(TtpOperGovNFSe, tpOperGovNFSe, kTpOperGovNFSe)

std::string cStatToDesc(int32_t cStat) {
  switch (cStat) {
    case 100: return "NFS-e Gerada";
    case 101: return "NFS-e de Substituição Gerada";
    case 102: return "NFS-e de Decisão Judicial";
    case 103: return "NFS-e Avulsa";
    default: return std::to_string(cStat);
  }
}

// ======== municipality codes ========

std::string CodIBGEToCodTOM(int32_t codIBGE) {
  std::string resultado;
  // Below the first State's range there are no rows; a code in no range goes
  // to the last table (DF).
  if (!(codIBGE >= 0 && codIBGE <= 1100014)) {
    const tom::TTabelaUF* tabela = &tom::kTabelasUF[tom::kQuantasUF - 1];
    for (std::size_t i = 0; i + 1 < tom::kQuantasUF; ++i)
      if (codIBGE >= tom::kTabelasUF[i].De && codIBGE <= tom::kTabelasUF[i].Ate) {
        tabela = &tom::kTabelasUF[i];
        break;
      }
    const tom::TLinhaTOM* fim = tabela->Linhas + tabela->Quantas;
    const tom::TLinhaTOM* p = std::lower_bound(
        tabela->Linhas, fim, codIBGE, [](const tom::TLinhaTOM& l, int32_t c) { return l.CodIBGE < c; });
    if (p != fim && p->CodIBGE == codIBGE) resultado = p->CodTOM;
  }
  if (resultado.empty() && codIBGE >= 1 && codIBGE <= 9999) resultado = std::to_string(codIBGE);
  return resultado;
}

std::string CodTOMToCodIBGE(std::string_view codTOM) {
  // A whole decimal number, however long; anything else counts as 0.
  int64_t numero = 0;
  std::string_view digitos = codTOM;
  bool negativo = false;
  if (!digitos.empty() && (digitos[0] == '-' || digitos[0] == '+')) {
    negativo = digitos[0] == '-';
    digitos.remove_prefix(1);
  }
  const bool eNumero = !digitos.empty() && std::all_of(digitos.begin(), digitos.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
  if (eNumero) {
    for (char c : digitos) {
      numero = numero * 10 + (c - '0');
      if (numero > static_cast<int64_t>(tom::kQuantosTOM)) break;  // out of bounds already
    }
    if (negativo) numero = -numero;
  }
  int32_t ibge = -1;
  if (numero >= 0 && numero < static_cast<int64_t>(tom::kQuantosTOM)) ibge = tom::kIBGEPorTOM[numero];
  return std::to_string(ibge);
}

}  // namespace vero::documents::VozuNFSeXConversao
