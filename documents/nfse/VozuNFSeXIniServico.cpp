// The service of the note in its INI text: the item sections (each with its
// address), the one item made of the note's service when it has no items,
// the deductions and taxes, the deduction documents with their suppliers,
// the municipal and federal taxation groups and the approximate totals;
// and "Servico" and "Valores", which the common writer leaves out and a
// layout may ask for (GerarServicoEValores).

#include <string>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using P = IVozuNFSeXProvider;
using T = TTipoIni;
namespace cv = VozuNFSeXConversao;

// ======== items ========

using I = TItemServicoCollectionItem;
using VI = TGrupoIni<I>;

// The code under the newer key, or the older field; read into both.
constexpr TMembroCampo<VI> kCnae = {
    [](const VI& v) { return TVariant(v.Grupo->CodigoCnae.empty() ? v.Grupo->idCnae : v.Grupo->CodigoCnae); },
    [](VI& v, const TVariant& x) {
      // Setting both fields keeps them equal after a read, whichever key held the code. Writing
      // prefers CodigoCnae and turns to idCnae when that is empty, so a note with just idCnae =
      // "6201" writes "6201" and comes back with the two fields filled.
      v.Grupo->CodigoCnae = x.AsString();
      v.Grupo->idCnae = v.Grupo->CodigoCnae;
    }};
// The city's text, and its number (0 when it is none).
constexpr TMembroCampo<VI> kMunPrestacao = {[](const VI& v) { return TVariant(v.Grupo->CodMunPrestacao); },
                                             [](VI& v, const TVariant& x) {
                                               // The text is kept exactly as given, because the
                                               // writing side of this row takes it and not the
                                               // number. A note where code sets cMunPrestacao alone
                                               // therefore gives this row an empty text.
                                               v.Grupo->CodMunPrestacao = x.AsString();
                                               // "3550308" gives 3550308, while a city's name gives
                                               // 0. Code that uses the number must take 0 as "no
                                               // numeric code" and go back to the text.
                                               v.Grupo->cMunPrestacao =
                                                   vero::rtl::StrToIntDef(v.Grupo->CodMunPrestacao, 0);
                                             }};

// GerarItens and LerItens walk this same table, so a key changed here changes both the text
// written and the texts that can still be read. GerarItens also handles Tributavel,
// TribMunPrestador, ValorRecebido, CodMunPrestacao and CodigoNBS by their literal names after the
// rows are written; renaming one of these needs the same change there. Rows built with IniProvedor
// convert through the provider's own methods, while IniCodigo rows use the shared conversions, so
// a text should be read with the provider that wrote it.
constexpr TDescricaoCampo<VI> kItem[] = {
    IniMarcador<&I::Descricao>("Descricao"),
    IniTexto<&I::ItemListaServico>("ItemListaServico"),
    IniTexto<&I::xItemListaServico>("xItemListaServico"),
    IniTexto<&I::CodServico>("CodServico"),
    IniTexto<&I::codLCServico>("codLCServico"),
    CampoIni<VI>("CodigoCnae|idCnae", T::Texto, kCnae),
    IniCodigo<&cv::UnidadeToStr, &cv::StrToUnidade, &I::TipoUnidade>("TipoUnidade", "2"),
    IniTexto<&I::Unidade>("Unidade"),
    IniDecimal<&I::Quantidade>("Quantidade"),
    IniDecimal<&I::ValorUnitario>("ValorUnitario"),
    IniDecimal<&I::QtdeDiaria>("QtdeDiaria"),
    IniDecimal<&I::ValorTaxaTurismo>("ValorTaxaTurismo"),
    IniDecimal<&I::AliquotaDeducoes>("AliquotaDeducoes"),
    IniDecimal<&I::ValorDeducoes>("ValorDeducoes"),
    IniTexto<&I::xJustDeducao>("xJustDeducao"),
    IniDecimal<&I::AliqReducao>("AliqReducao"),
    IniDecimal<&I::ValorReducao>("ValorReducao"),
    IniDecimal<&I::ValorISS>("ValorIss"),
    IniDecimal<&I::Aliquota>("Aliquota"),
    IniDecimal<&I::BaseCalculo>("BaseCalculo"),
    IniDecimal<&I::DescontoIncondicionado>("DescontoIncondicionado"),
    IniDecimal<&I::DescontoCondicionado>("DescontoCondicionado"),
    IniDecimal<&I::AliqISSST>("AliqISSST"),
    IniDecimal<&I::ValorISSST>("ValorISSST"),
    IniDecimal<&I::ValorBCCSLL>("ValorBCCSLL"),
    IniDecimal<&I::AliqRetCSLL>("AliqRetCSLL"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &I::RetidoCSLL>("RetidoCSLL"),
    IniDecimal<&I::ValorCSLL>("ValorCSLL"),
    IniDecimal<&I::ValorBCPIS>("ValorBCPIS"),
    IniDecimal<&I::AliqRetPIS>("AliqRetPIS"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &I::RetidoPIS>("RetidoPIS"),
    IniDecimal<&I::ValorPIS>("ValorPIS"),
    IniDecimal<&I::ValorBCCOFINS>("ValorBCCOFINS"),
    IniDecimal<&I::AliqRetCOFINS>("AliqRetCOFINS"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &I::RetidoCOFINS>("RetidoCOFINS"),
    IniDecimal<&I::ValorCOFINS>("ValorCOFINS"),
    IniDecimal<&I::ValorBCINSS>("ValorBCINSS"),
    IniDecimal<&I::AliqRetINSS>("AliqRetINSS"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &I::RetidoINSS>("RetidoINSS"),
    IniDecimal<&I::ValorINSS>("ValorINSS"),
    IniDecimal<&I::ValorBCRetIRRF>("ValorBCRetIRRF"),
    IniDecimal<&I::AliqRetIRRF>("AliqRetIRRF"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &I::RetidoIRRF>("RetidoIRRF"),
    IniDecimal<&I::ValorIRRF>("ValorIRRF"),
    IniDecimal<&I::ValorBCCPP>("ValorBCCPP"),
    IniDecimal<&I::AliqRetCPP>("AliqRetCPP"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &I::RetidoCPP>("RetidoCPP"),
    IniDecimal<&I::ValorCPP>("ValorCPP"),
    IniDecimal<&I::ValorRecebido>("ValorRecebido|ValorTotalRecebido"),
    IniDecimal<&I::ValorTotal>("ValorTotal|ValorServicos"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &I::Tributavel>("Tributavel", "1"),
    CampoIni<VI>("CodigoMunicipio|CodMunPrestacao", T::Texto, kMunPrestacao, {}, 0, "CodMunPrestacao"),
    IniInteiro<&I::CodigoPais>("CodigoPais"),
    IniTexto<&I::CodigoTributacaoMunicipio>("CodigoTributacaoMunicipio"),
    // The service's code, when it has one, replaces this (GerarItens).
    IniTexto<&I::CodigoNBS>("CodigoNBS"),
    IniTexto<&I::xNBS>("xNBS"),
    IniTexto<&I::CodigoInterContr>("CodigoInterContr"),
    IniProvedor<&P::ResponsavelRetencaoToStr, &P::StrToResponsavelRetencao, &I::ResponsavelRetencao>(
        "ResponsavelRetencao"),
    IniProvedor<&P::ExigibilidadeISSToStr, &P::StrToExigibilidadeISS, &I::ExigibilidadeISS>("ExigibilidadeISS", "1"),
    IniInteiro<&I::MunicipioIncidencia>("MunicipioIncidencia"),
    IniTexto<&I::xMunicipioIncidencia>("xMunicipioIncidencia"),
    IniTexto<&I::NumeroProcesso>("NumeroProcesso"),
    IniTexto<&I::InfAdicional>("InfAdicional"),
    IniTexto<&I::CodigoServicoNacional>("CodigoServicoNacional"),
    IniTexto<&I::CodigoTributacaoNacional>("CodigoTributacaoNacional"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &I::TribMunPrestador>("TribMunPrestador", "1"),
    IniInteiro<&I::SituacaoTributaria>("SituacaoTributaria"),
    IniDecimal<&I::ValorISSRetido>("ValorISSRetido"),
    IniDecimal<&I::ValorTributavel>("ValorTributavel"),
    IniTexto<&I::CodCNO>("CodCNO"),
    IniDecimal<&I::TotalAproxTribServ>("TotalAproxTribServ"),
    IniTexto<&I::xCodigoTributacaoMunicipio>("xCodigoTributacaoMunicipio"),
    IniTexto<&I::IdentifNaoExigibilidade>("IdentifNaoExigibilidade"),
    IniCodigo<&cv::TipoLancamentoToStr, &cv::StrToTipoLancamento, &I::TipoLancamento>("TipoLancamento", "N"),
    IniCodigo<&cv::OperacaoNFSeToStr, &cv::StrToOperacaoNFSe, &I::Operacao>("Operacao", "1"),
    IniProvedor<&P::TributacaoToStr, &P::StrToTributacao, &I::Tributacao>("Tributacao"),
    IniTexto<&I::CFPS>("CFPS"),
    IniDecimal<&I::ValorCargaTributaria>("ValorCargaTributaria"),
    IniDecimal<&I::PercentualCargaTributaria>("PercentualCargaTributaria"),
    IniTexto<&I::FonteCargaTributaria>("FonteCargaTributaria"),
    IniBooleano<&I::PrestadoEmViasPublicas>("PrestadoEmViasPublicas", "0"),
    IniCodigo<&cv::LocalPrestacaoToStr, &cv::StrToLocalPrestacao, &I::LocalPrestacao>("LocalPrestacao", "1"),
    IniTexto<&I::xFormaPagamento>("xFormaPagamento"),
    IniTexto<&I::cClassTrib>("cClassTrib"),
    IniTexto<&I::INDOP>("INDOP"),
    IniProvedor<&P::IssRetidoToStr, &P::StrToIssRetido, &I::ISSRetido>("ISSRetido"),
    IniDecimal<&I::OutrasRetencoes>("OutrasRetencoes|ValorOutrasRetencoes"),
    IniTexto<&I::DescricaoOutrasRetencoes>("DescricaoOutrasRetencoes"),
    IniDecimal<&I::OutrosDescontos>("OutrosDescontos"),
    IniDecimal<&I::ValorRepasse>("ValorRepasse"),
    IniDecimal<&I::AliquotaSN>("AliquotaSN"),
    IniDecimal<&I::ValorLiquidoNfse>("ValorLiquidoNfse"),
    IniDecimal<&I::IrrfIndenizacao>("IrrfIndenizacao"),
    IniDecimal<&I::RetencoesFederais>("RetencoesFederais"),
    IniDecimal<&I::ValorIPI>("ValorIPI"),
    IniDecimal<&I::ValorInicialCobrado>("ValorInicialCobrado"),
    IniDecimal<&I::ValorFinalCobrado>("ValorFinalCobrado"),
    // Only read.
    IniDecimal<&I::AliqIBS>("AliqIBS", miSoLeitura),
    IniDecimal<&I::AliqCBS>("AliqCBS", miSoLeitura),
};

// The deduction data an item takes from the deduction section of its number.
using DD = TDadosDeducao;
using VD = TGrupoIni<DD>;
// LerItens applies these rows to the same "Deducoes" sections that LerDeducoes reads with
// kDeducao. The two tables have only the TipoDeducao key in common: the amount is ValorADeduzir
// here and ValorDeduzir there. A section must carry both sets of keys to fill both the item and
// the note's deduction list.
constexpr TDescricaoCampo<VD> kDadosDeducao[] = {
    IniProvedor<&P::TipoDeducaoToStr, &P::StrToTipoDeducao, &DD::TipoDeducao>("TipoDeducao"),
    IniTexto<&DD::CpfCnpj>("CpfCnpj"),
    IniTexto<&DD::NumeroNotaFiscalReferencia>("NumeroNotaFiscalReferencia"),
    IniDecimal<&DD::ValorTotalNotaFiscal>("ValorTotalNotaFiscal"),
    IniDecimal<&DD::PercentualADeduzir>("PercentualADeduzir"),
    IniDecimal<&DD::ValorADeduzir>("ValorADeduzir"),
};

using EN = TEndereco;
using VE = TGrupoIni<EN>;
// The street is under "Endereco" in this section, whereas kServico and kFornecedor put the same
// TEndereco field under "Logradouro". The tables are not interchangeable, although they describe
// the same type.
constexpr TDescricaoCampo<VE> kEnderecoServico[] = {
    IniProvedor<&P::EnderecoInformadoToStr, &P::StrToEnderecoInformado, &EN::EnderecoInformado>("EnderecoInformado"),
    IniTexto<&EN::TipoLogradouro>("TipoLogradouro"),
    IniTexto<&EN::Endereco>("Endereco"),
    IniTexto<&EN::Numero>("Numero"),
    IniTexto<&EN::Complemento>("Complemento"),
    IniTexto<&EN::TipoBairro>("TipoBairro"),
    IniTexto<&EN::Bairro>("Bairro"),
    IniTexto<&EN::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&EN::UF>("UF"),
    IniTexto<&EN::CEP>("CEP"),
    IniTexto<&EN::xMunicipio>("xMunicipio"),
    IniInteiro<&EN::CodigoPais>("CodigoPais"),
    IniTexto<&EN::xPais>("xPais"),
    IniTexto<&EN::PontoReferencia>("PontoReferencia"),
};

// ======== deductions and taxes ========

using De = TDeducaoCollectionItem;
using VDe = TGrupoIni<De>;
// The split pair of CpfCnpjReferencia rows still survives a round trip: the text is written as
// CNPJCPF, and the reading row accepts that name as its second choice. ValorDeduzir doubles as the
// end test in LerDeducoes, so renaming its key here without changing the test there would make the
// list end at its first section.
constexpr TDescricaoCampo<VDe> kDeducao[] = {
    IniProvedor<&P::TipoDeducaoToStr, &P::StrToTipoDeducao, &De::TipoDeducao>("TipoDeducao"),
    // Written under one key, read under another.
    IniTexto<&De::CpfCnpjReferencia>("CNPJCPF", miSoEscrita),
    IniTexto<&De::CpfCnpjReferencia>("CpfCnpjReferencia|CNPJCPF", miSoLeitura),
    IniTexto<&De::NumeroNFReferencia>("NumeroNFReferencia"),
    IniDecimal<&De::ValorTotalReferencia>("ValorTotalReferencia"),
    IniDecimal<&De::PercentualDeduzir>("PercentualDeduzir"),
    IniDecimal<&De::ValorDeduzir>("ValorDeduzir"),
    IniProvedor<&P::DeducaoPorToStr, &P::StrToDeducaoPor, &De::DeducaoPor>("DeducaoPor"),
};

using Im = TImpostoCollectionItem;
using VIm = TGrupoIni<Im>;
// The Valor key is also what LerImpostos tests to find the end of the list, so the two names must
// change together.
constexpr TDescricaoCampo<VIm> kImposto[] = {
    IniInteiro<&Im::Codigo>("Codigo"),
    IniTexto<&Im::Descricao>("Descricao"),
    IniDecimal<&Im::Aliquota>("Aliquota"),
    IniDecimal<&Im::Valor>("Valor"),
};

// ======== deduction documents ========

using Doc = TDocDeducaoCollectionItem;
using VDoc = TGrupoIni<Doc>;
// Rows with two member pointers reach into a nested group, which flattens NFSeMun and NFNFS into
// the document's own section. Their keys must therefore differ from the document's: nDoc, nNFSeMun
// and nNFS stand side by side. The supplier, doc.fornec, has no row here, because
// GerarDocumentosDeducao gives it a section of its own.
constexpr TDescricaoCampo<VDoc> kDocDeducao[] = {
    IniTexto<&Doc::chNFSe>("chNFSe"),
    IniTexto<&Doc::chNFe>("chNFe"),
    IniTexto<&Doc::nDocFisc>("nDocFisc"),
    IniTexto<&Doc::nDoc>("nDoc"),
    // The provider writes it; nothing reads it back.
    CampoIni<VDoc>("tpDedRed", T::Codigo,
                   {[](const VDoc& v) { return TVariant(v.Provedor().tpDedRedToStr(v.Grupo->tpDedRed)); }, nullptr}),
    IniTexto<&Doc::xDescOutDed>("xDescOutDed"),
    IniData<&Doc::dtEmiDoc>("dtEmiDoc"),
    IniDecimal<&Doc::vDedutivelRedutivel>("vDedutivelRedutivel"),
    IniDecimal<&Doc::vDeducaoReducao>("vDeducaoReducao"),
    IniTexto<&Doc::NFSeMun, &TNFSeMun::cMunNFSeMun>("cMunNFSeMun"),
    IniTexto<&Doc::NFSeMun, &TNFSeMun::nNFSeMun>("nNFSeMun"),
    IniTexto<&Doc::NFSeMun, &TNFSeMun::cVerifNFSeMun>("cVerifNFSeMun"),
    IniTexto<&Doc::NFNFS, &TNFNFS::nNFS>("nNFS"),
    IniTexto<&Doc::NFNFS, &TNFNFS::modNFS>("modNFS"),
    IniTexto<&Doc::NFNFS, &TNFNFS::serieNFS>("serieNFS"),
};

using F = TInfoPessoa;
using VF = TGrupoIni<F>;
// Identification, address and contact are flattened into one section. CNPJCPF is also the field
// GerarDocumentosDeducao looks at to decide whether the supplier is written.
constexpr TDescricaoCampo<VF> kFornecedor[] = {
    IniTexto<&F::Identificacao, &TIdentificacao::CNPJCPF>("CNPJCPF"),
    IniTexto<&F::Identificacao, &TIdentificacao::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&F::Identificacao, &TIdentificacao::NIF>("NIF"),
    IniCodigo<&cv::NaoNIFToStr, &cv::StrToNaoNIF, &F::Identificacao, &TIdentificacao::cNaoNIF>("cNaoNIF"),
    IniTexto<&F::Identificacao, &TIdentificacao::CAEPF>("CAEPF"),
    IniTexto<&F::RazaoSocial>("RazaoSocial"),
    IniTexto<&F::Endereco, &TEndereco::CEP>("CEP"),
    IniTexto<&F::Endereco, &TEndereco::xMunicipio>("xMunicipio"),
    IniTexto<&F::Endereco, &TEndereco::UF>("UF"),
    IniTexto<&F::Endereco, &TEndereco::Endereco>("Logradouro"),
    IniTexto<&F::Endereco, &TEndereco::Numero>("Numero"),
    IniTexto<&F::Endereco, &TEndereco::Complemento>("Complemento"),
    IniTexto<&F::Endereco, &TEndereco::Bairro>("Bairro"),
    IniTexto<&F::Contato, &TContato::Telefone>("Telefone"),
    IniTexto<&F::Contato, &TContato::Email>("Email"),
};

// ======== taxation groups ========

using M = TtribMun;
using VM = TGrupoIni<M>;
constexpr TDescricaoCampo<VM> kTribMun[] = {
    IniCodigo<&cv::tribISSQNToStr, &cv::StrTotribISSQN, &M::tribISSQN>("tribISSQN", {}, miLerSoNaoVazio),
    IniInteiro<&M::cPaisResult>("cPaisResult"),
    IniTexto<&M::nBM>("nBM"),
    IniDecimal<&M::vRedBCBM>("vRedBCBM"),
    IniDecimal<&M::pRedBCBM>("pRedBCBM"),
    IniCodigo<&cv::tpSuspToStr, &cv::StrTotpSusp, &M::tpSusp>("tpSusp", {}, miLerSoNaoVazio),
    IniTexto<&M::nProcesso>("nProcesso"),
    IniCodigo<&cv::tpImunidadeToStr, &cv::StrTotpImunidade, &M::tpImunidade>("tpImunidade", {}, miLerSoNaoVazio),
    IniDecimal<&M::pAliq>("pAliq"),
    IniCodigo<&cv::tpRetISSQNToStr, &cv::StrTotpRetISSQN, &M::tpRetISSQN>("tpRetISSQN", {}, miLerSoNaoVazio),
};

using Fe = TtribFed;
using VFe = TGrupoIni<Fe>;
// LerTribFederal depends on four of these rows: it copies the base and the two rates from the
// filled group into TValores, and reads the CST key a second time by its literal name. Renaming
// "CST" here must be matched there.
constexpr TDescricaoCampo<VFe> kTribFederal[] = {
    IniCodigo<&cv::CSTToStr, &cv::StrToCST, &Fe::CST>("CST"),
    IniDecimal<&Fe::vBCPisCofins>("vBCPisCofins"),
    IniDecimal<&Fe::pAliqPis>("pAliqPis"),
    IniDecimal<&Fe::pAliqCofins>("pAliqCofins"),
    IniDecimal<&Fe::vPis>("vPis"),
    IniDecimal<&Fe::vCofins>("vCofins"),
    IniCodigo<&cv::tpRetPisCofinsToStr, &cv::StrTotpRetPisCofins, &Fe::tpRetPisCofins>("tpRetPisCofins"),
    IniDecimal<&Fe::vRetCP>("vRetCP"),
    IniDecimal<&Fe::vRetIRRF>("vRetIRRF"),
    IniDecimal<&Fe::vRetCSLL>("vRetCSLL"),
    IniDecimal<&Fe::vBCPIRRF>("vBCPIRRF"),
    IniDecimal<&Fe::vBCCSLL>("vBCCSLL"),
    IniDecimal<&Fe::vBCPCP>("vBCPCP"),
};

using Tt = TtotTrib;
using VT = TGrupoIni<Tt>;
constexpr TDescricaoCampo<VT> kTotTrib[] = {
    // Both read back too, or a note would lose its own totals' kind.
    IniCodigo<&cv::indTotTribToStr, &cv::StrToindTotTrib, &Tt::indTotTrib>("indTotTrib", {}, miLerSoNaoVazio),
    IniDecimal<&Tt::pTotTribSN>("pTotTribSN"),
    IniDecimal<&Tt::vTotTribFed>("vTotTribFed"),
    IniDecimal<&Tt::vTotTribEst>("vTotTribEst"),
    IniDecimal<&Tt::vTotTribMun>("vTotTribMun"),
    IniDecimal<&Tt::pTotTribFed>("pTotTribFed"),
    IniDecimal<&Tt::pTotTribEst>("pTotTribEst"),
    IniDecimal<&Tt::pTotTribMun>("pTotTribMun"),
};

// ======== "Servico" and "Valores" ========

using S = TDadosServico;
using VS = TGrupoIni<S>;
// The country's name is the address's too.
constexpr TMembroCampo<VS> kServicoXPais = {[](const VS& v) { return TVariant(v.Grupo->xPais); },
                                            [](VS& v, const TVariant& x) {
                                              // This goes one way. Reading fills the service's
                                              // name and the address's, but writing takes the
                                              // service's own xPais, so a name set just in
                                              // Endereco does not reach the "Servico" section
                                              // through this row.
                                              v.Grupo->xPais = x.AsString();
                                              v.Grupo->Endereco.xPais = v.Grupo->xPais;
                                            }};
// The place is printed when the service names one.
constexpr TMembroCampo<VS> kMunPrestacaoServico = {
    [](const VS& v) { return TVariant(v.Grupo->MunicipioPrestacaoServico); },
    [](VS& v, const TVariant& x) {
      v.Grupo->MunicipioPrestacaoServico = x.AsString();
      // Reading a note here changes the provider's general configuration, not just the note. The
      // setting outlives the reader and stays until something sets it again; a text without a
      // "Servico" section does not run this row, so whatever an earlier note left is still in
      // force.
      v.Provedor().GetConfigGeral().ImprimirLocalPrestServ = TemConteudo(v.Grupo->MunicipioPrestacaoServico);
    }};

// Many keys repeat those of kItem, but the quoted second arguments are not the same:
// TipoLancamento has "P" here and "N" there, PrestadoEmViasPublicas "1" here and "0" there. Keep
// that in mind before sharing rows between the two tables. The address rows flatten Endereco into
// this section, with the street under "Logradouro".
constexpr TDescricaoCampo<VS> kServico[] = {
    IniTexto<&S::ItemListaServico>("ItemListaServico"),
    IniTexto<&S::xItemListaServico>("xItemListaServico"),
    IniTexto<&S::CodigoCnae>("CodigoCnae"),
    IniTexto<&S::CodigoServicoNacional>("CodigoServicoNacional"),
    IniTexto<&S::CodigoTributacaoMunicipio>("CodigoTributacaoMunicipio"),
    IniTexto<&S::xCodigoTributacaoMunicipio>("xCodigoTributacaoMunicipio"),
    IniMarcador<&S::Discriminacao>("Discriminacao"),
    IniMarcador<&S::Descricao>("Descricao"),
    IniTexto<&S::CodigoMunicipio>("CodigoMunicipio"),
    IniInteiro<&S::CodigoPais>("CodigoPais"),
    CampoIni<VS>("xPais", T::Texto, kServicoXPais),
    IniProvedor<&P::ExigibilidadeISSToStr, &P::StrToExigibilidadeISS, &S::ExigibilidadeISS>("ExigibilidadeISS", "1"),
    IniTexto<&S::IdentifNaoExigibilidade>("IdentifNaoExigibilidade"),
    IniInteiro<&S::MunicipioIncidencia>("MunicipioIncidencia"),
    IniTexto<&S::xMunicipioIncidencia>("xMunicipioIncidencia"),
    IniTexto<&S::NumeroProcesso>("NumeroProcesso"),
    CampoIni<VS>("MunicipioPrestacaoServico", T::Texto, kMunPrestacaoServico),
    IniTexto<&S::UFPrestacao>("UFPrestacao"),
    IniProvedor<&P::ResponsavelRetencaoToStr, &P::StrToResponsavelRetencao, &S::ResponsavelRetencao>(
        "ResponsavelRetencao"),
    IniCodigo<&cv::TipoLancamentoToStr, &cv::StrToTipoLancamento, &S::TipoLancamento>("TipoLancamento", "P"),
    IniCodigo<&cv::OperacaoNFSeToStr, &cv::StrToOperacaoNFSe, &S::Operacao>("Operacao"),
    IniProvedor<&P::TributacaoToStr, &P::StrToTributacao, &S::Tributacao>("Tributacao"),
    IniDecimal<&S::ValorTotalRecebido>("ValorTotalRecebido"),
    IniDecimal<&S::ValorCargaTributaria>("ValorCargaTributaria"),
    IniDecimal<&S::PercentualCargaTributaria>("PercentualCargaTributaria"),
    IniTexto<&S::FonteCargaTributaria>("FonteCargaTributaria"),
    IniTexto<&S::CodigoNBS>("CodigoNBS"),
    IniTexto<&S::CodigoInterContr>("CodigoInterContr"),
    // "xNBS" goes to the NFS-e data group (LerServico).
    IniTexto<&S::CFPS>("CFPS"),
    IniTexto<&S::Endereco, &TEndereco::Bairro>("Bairro"),
    IniTexto<&S::Endereco, &TEndereco::CEP>("CEP"),
    IniTexto<&S::Endereco, &TEndereco::xMunicipio>("xMunicipio"),
    IniTexto<&S::Endereco, &TEndereco::Complemento>("Complemento"),
    IniTexto<&S::Endereco, &TEndereco::Endereco>("Logradouro"),
    IniTexto<&S::Endereco, &TEndereco::Numero>("Numero"),
    IniTexto<&S::Endereco, &TEndereco::UF>("UF"),
    IniCodigo<&cv::LocalPrestacaoToStr, &cv::StrToLocalPrestacao, &S::LocalPrestacao>("LocalPrestacao", "1"),
    IniBooleano<&S::PrestadoEmViasPublicas>("PrestadoEmViasPublicas", "1"),
    IniTexto<&S::InfAdicional>("InfAdicional"),
    IniTexto<&S::xFormaPagamento>("xFormaPagamento"),
    IniTexto<&S::cClassTrib>("cClassTrib"),
    IniTexto<&S::INDOP>("INDOP"),
    IniTexto<&S::CodigoNCM>("CodigoNCM"),
};

using Va = TValores;
using VV = TGrupoIni<Va>;
// Two later steps build on these rows. LerValores works out ValorTotalNotaFiscal when it is still
// zero, and LerTribFederal replaces BaseCalculoPISCOFINS, AliquotaPis, AliquotaCofins and CSTPis
// when the text has a "tribFederal" section. The keys valorOutrasRetencoes and OutrasRetencoes
// fill separate fields, between which ItemDaNota chooses.
constexpr TDescricaoCampo<VV> kValores[] = {
    IniDecimal<&Va::ValorServicos>("ValorServicos"),
    IniDecimal<&Va::ValorDeducoes>("ValorDeducoes"),
    IniDecimal<&Va::AliquotaDeducoes>("AliquotaDeducoes"),
    IniTexto<&Va::JustificativaDeducao>("JustificativaDeducao"),
    IniDecimal<&Va::BaseCalculoPISCOFINS>("BaseCalculoPISCOFINS"),
    IniDecimal<&Va::ValorPis>("ValorPis"),
    IniDecimal<&Va::AliquotaPis>("AliquotaPis"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &Va::RetidoPis>("RetidoPis"),
    IniDecimal<&Va::ValorCofins>("ValorCofins"),
    IniDecimal<&Va::AliquotaCofins>("AliquotaCofins"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &Va::RetidoCofins>("RetidoCofins"),
    IniDecimal<&Va::ValorInss>("ValorInss"),
    IniDecimal<&Va::AliquotaInss>("AliquotaInss"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &Va::RetidoInss>("RetidoInss"),
    IniDecimal<&Va::ValorIr>("ValorIr"),
    IniDecimal<&Va::AliquotaIr>("AliquotaIr"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &Va::RetidoIr>("RetidoIr"),
    IniDecimal<&Va::ValorCsll>("ValorCsll"),
    IniDecimal<&Va::AliquotaCsll>("AliquotaCsll"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &Va::RetidoCsll>("RetidoCsll"),
    IniDecimal<&Va::AliquotaCpp>("AliquotaCpp"),
    IniDecimal<&Va::ValorCpp>("ValorCpp"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &Va::RetidoCpp>("RetidoCpp"),
    IniProvedor<&P::IssRetidoToStr, &P::StrToIssRetido, &Va::IssRetido>("ISSRetido", "0"),
    IniDecimal<&Va::valorOutrasRetencoes>("valorOutrasRetencoes"),
    IniDecimal<&Va::OutrasRetencoes>("OutrasRetencoes"),
    IniTexto<&Va::DescricaoOutrasRetencoes>("DescricaoOutrasRetencoes"),
    IniDecimal<&Va::DescontoIncondicionado>("DescontoIncondicionado"),
    IniDecimal<&Va::DescontoCondicionado>("DescontoCondicionado"),
    IniDecimal<&Va::OutrosDescontos>("OutrosDescontos"),
    IniDecimal<&Va::ValorRepasse>("ValorRepasse"),
    IniDecimal<&Va::BaseCalculo>("BaseCalculo"),
    IniDecimal<&Va::Aliquota>("Aliquota"),
    IniDecimal<&Va::AliquotaSN>("AliquotaSN"),
    IniDecimal<&Va::ValorIss>("ValorIss"),
    IniDecimal<&Va::ValorIssRetido>("ValorIssRetido"),
    IniDecimal<&Va::ValorLiquidoNfse>("ValorLiquidoNfse"),
    IniDecimal<&Va::ValorTotalNotaFiscal>("ValorTotalNotaFiscal"),
    IniDecimal<&Va::ValorTotalTributos>("ValorTotalTributos"),
    IniDecimal<&Va::IrrfIndenizacao>("IrrfIndenizacao"),
    IniDecimal<&Va::RetencoesFederais>("RetencoesFederais"),
    IniDecimal<&Va::ValorRecebido>("ValorRecebido"),
    IniDecimal<&Va::totalAproxTrib>("totalAproxTrib"),
    IniTexto<&Va::dsImpostos>("dsImpostos"),
    IniDecimal<&Va::ValorIPI>("ValorIPI"),
    IniDecimal<&Va::ValorInicialCobrado>("ValorInicialCobrado"),
    IniDecimal<&Va::ValorFinalCobrado>("ValorFinalCobrado"),
    IniCodigo<&cv::CSTPisToStr, &cv::StrToCSTPis, &Va::CSTPis>("CSTPis"),
    IniCodigo<&cv::tpRetPisCofinsToStr, &cv::StrTotpRetPisCofins, &Va::tpRetPisCofins>("tpRetPisCofins"),
};

// ======== routines ========

// The one item the note's service stands for when it has no items.
void ItemDaNota(const TNFSe& nota, TItemServicoCollectionItem& i) {
  // The item is filled for writing and is not added to the note, which is const here. Fields
  // without an assignment below, such as Quantidade and ValorUnitario, keep what the item type
  // starts with. A field added to kItem needs a line here as well if a note without items is to
  // carry it.
  const TDadosServico& s = nota.Servico;
  const TValores& v = s.Valores;
  // Discriminacao wins, and Descricao is used when it is empty. The result goes out under the
  // "Descricao" key, which LerItens tests to find the end of the items.
  i.Descricao = s.Discriminacao.empty() ? s.Descricao : s.Discriminacao;
  i.ItemListaServico = s.ItemListaServico;
  i.xItemListaServico = s.xItemListaServico;
  i.CodigoCnae = s.CodigoCnae;
  // No value for these four is taken from the service, so they are emptied and the result does not
  // depend on what the caller's item held.
  i.CodServico.clear();
  i.codLCServico.clear();
  i.Unidade.clear();
  i.CodCNO.clear();
  i.TipoUnidade = TUnidade::tuQtde;
  i.ValorTaxaTurismo = v.ValorTaxaTurismo;
  i.AliquotaDeducoes = v.AliquotaDeducoes;
  i.ValorDeducoes = v.ValorDeducoes;
  i.xJustDeducao = v.JustificativaDeducao;
  i.ValorISS = v.ValorIss;
  i.Aliquota = v.Aliquota;
  i.BaseCalculo = v.BaseCalculo;
  i.DescontoIncondicionado = v.DescontoIncondicionado;
  i.DescontoCondicionado = v.DescontoCondicionado;
  i.AliqRetCSLL = v.AliquotaCsll;
  i.RetidoCSLL = v.RetidoCsll;
  i.ValorCSLL = v.ValorCsll;
  // The note has one base for both contributions, so it is copied twice: a BaseCalculoPISCOFINS of
  // 1000 gives 1000 in ValorBCPIS and again in ValorBCCOFINS below.
  i.ValorBCPIS = v.BaseCalculoPISCOFINS;
  i.AliqRetPIS = v.AliquotaPis;
  i.RetidoPIS = v.RetidoPis;
  i.ValorPIS = v.ValorPis;
  i.ValorBCCOFINS = v.BaseCalculoPISCOFINS;
  i.AliqRetCOFINS = v.AliquotaCofins;
  i.RetidoCOFINS = v.RetidoCofins;
  i.ValorCOFINS = v.ValorCofins;
  i.AliqRetINSS = v.AliquotaInss;
  i.RetidoINSS = v.RetidoInss;
  i.ValorINSS = v.ValorInss;
  i.AliqRetIRRF = v.AliquotaIr;
  i.RetidoIRRF = v.RetidoIr;
  i.ValorIRRF = v.ValorIr;
  i.AliqRetCPP = v.AliquotaCpp;
  i.RetidoCPP = v.RetidoCpp;
  i.ValorCPP = v.ValorCpp;
  // The first amount counts when it is above zero; otherwise the total is taken, so 0 and 500 give
  // 500. GerarItens repeats the same two comparisons to decide whether the key stays in the text,
  // and the tests must be kept in step.
  i.ValorRecebido = v.ValorRecebido > 0 ? v.ValorRecebido : v.ValorTotalRecebido;
  i.ValorTotal = v.ValorServicos;
  // The place of service comes first and the service's city code second. If both are empty the
  // item's text is empty too, and GerarItens then removes the key. The number cMunPrestacao is not
  // set, since the table writes the text.
  i.CodMunPrestacao = !s.MunicipioPrestacaoServico.empty() ? s.MunicipioPrestacaoServico : s.CodigoMunicipio;
  i.CodigoPais = s.CodigoPais;
  i.CodigoTributacaoMunicipio = s.CodigoTributacaoMunicipio;
  i.CodigoNBS = s.CodigoNBS;
  i.CodigoInterContr = s.CodigoInterContr;
  // The NBS description is kept in the note's infNFSe and not in the service, which is also where
  // LerServico stores it.
  i.xNBS = nota.infNFSe.xNBS;
  i.ResponsavelRetencao = s.ResponsavelRetencao;
  i.ExigibilidadeISS = s.ExigibilidadeISS;
  i.MunicipioIncidencia = s.MunicipioIncidencia;
  i.xMunicipioIncidencia = s.xMunicipioIncidencia;
  i.NumeroProcesso = s.NumeroProcesso;
  i.InfAdicional = s.InfAdicional;
  i.CodigoServicoNacional = s.CodigoServicoNacional;
  i.CodigoTributacaoNacional = s.CodigoTributacaoNacional;
  i.ValorISSRetido = v.ValorIssRetido;
  i.ValorTributavel = v.ValorTotalTributos;
  i.TotalAproxTribServ = v.totalAproxTrib;
  i.xCodigoTributacaoMunicipio = s.xCodigoTributacaoMunicipio;
  i.IdentifNaoExigibilidade = s.IdentifNaoExigibilidade;
  i.TipoLancamento = s.TipoLancamento;
  i.Operacao = s.Operacao;
  i.Tributacao = s.Tributacao;
  i.CFPS = s.CFPS;
  i.ValorCargaTributaria = s.ValorCargaTributaria;
  i.PercentualCargaTributaria = s.PercentualCargaTributaria;
  i.FonteCargaTributaria = s.FonteCargaTributaria;
  i.PrestadoEmViasPublicas = s.PrestadoEmViasPublicas;
  i.LocalPrestacao = s.LocalPrestacao;
  i.xFormaPagamento = s.xFormaPagamento;
  i.cClassTrib = s.cClassTrib;
  i.INDOP = s.INDOP;
  i.ISSRetido = v.IssRetido;
  // The comparison is with zero and not "above zero", so a negative amount is kept. With
  // valorOutrasRetencoes at 0 and OutrasRetencoes at 12.50, the item gets 12.50.
  i.OutrasRetencoes = v.valorOutrasRetencoes != 0 ? v.valorOutrasRetencoes : v.OutrasRetencoes;
  i.DescricaoOutrasRetencoes = v.DescricaoOutrasRetencoes;
  i.OutrosDescontos = v.OutrosDescontos;
  i.ValorRepasse = v.ValorRepasse;
  i.AliquotaSN = v.AliquotaSN;
  // The fallback can itself be a computed amount. For a note read with ValorServicos 1000 and a
  // conditional discount of 50 and no total, LerValores sets ValorTotalNotaFiscal to 950, and with
  // no net amount given the item shows 950 here.
  i.ValorLiquidoNfse = v.ValorLiquidoNfse != 0 ? v.ValorLiquidoNfse : v.ValorTotalNotaFiscal;
  i.IrrfIndenizacao = v.IrrfIndenizacao;
  i.RetencoesFederais = v.RetencoesFederais;
  i.ValorIPI = v.ValorIPI;
  i.ValorInicialCobrado = v.ValorInicialCobrado;
  i.ValorFinalCobrado = v.ValorFinalCobrado;
}

// One positive amount or a result country of at least 1 is enough. The codes do not count:
// tribISSQN or tpRetISSQN set while these four fields are zero still gives false.
bool TribMunInformado(const TtribMun& m) {
  return m.pAliq > 0 || m.pRedBCBM > 0 || m.vRedBCBM > 0 || m.cPaisResult >= 1;
}
// A pAliqPis of 0.65 with the other three at zero gives true. CST, the bases and the vPis and
// vCofins amounts are not looked at, so they do not make the group count as filled by themselves.
bool TribFedInformado(const TtribFed& f) {
  return f.pAliqPis > 0 || f.pAliqCofins > 0 || f.vRetIRRF > 0 || f.vRetCP > 0;
}

// Bundles what GerarSecao needs for one group: section name, rows, documentation text and the test
// for a filled group. The name must equal the one the reading side uses.
constexpr TSecaoIni<TtribMun> kSecaoTribMun = {"tribMun", kTribMun, "de Tributação Municipal.", TribMunInformado};
constexpr TSecaoIni<TtribFed> kSecaoTribFederal = {"tribFederal", kTribFederal, "de Tributação Federal.",
                                               TribFedInformado};
// Has neither a documentation text nor a filled test, unlike the two groups above. LerTotTrib uses
// the same name and rows.
constexpr TSecaoIni<TtotTrib> kSecaoTotTrib = {"totTrib", kTotTrib};

}  // namespace

// ======== writing ========

void TNFSeIniWriter::GerarItens() {
  // Both paths follow the same steps: set Secao, write the rows, then correct single keys by name.
  // The corrections have to come after the rows, as they replace or remove what the rows wrote.
  // When the note has no items, one is built from the service, so the text still has a first item
  // section.
  const TDadosServico& s = Nota().Servico;
  // 999 is the largest index three digits can hold, which matches the width of 3 used for the
  // section names below. Change the two together.
  DocumentarIndice("Itens", 999);
  // Writes the address of item n under the same number as the item, so Itens002 goes with
  // EnderecoServico002. An address left out leaves its number unused, and the later ones do not
  // move up.
  auto endereco = [&](int n, const TEndereco& e) {
    DocumentarIndice("EnderecoServico", 999);
    // The street alone decides. An address with a city and a CEP but no street is skipped unless
    // GerarTodasSecoes is on.
    if (e.Endereco.empty() && !GerarTodasSecoes) return;
    Secao = NomeSecaoNumerada("EnderecoServico", n, 3);
    GerarCampos<TEndereco>(e, kEnderecoServico);
    PularLinha(Secao);
  };
  if (s.ItemServico.Count() == 0) {
    TItemServicoCollectionItem item;
    ItemDaNota(Nota(), item);
    // GerarCampos is given no section name, so Secao must be set before each call.
    Secao = NomeSecaoNumerada("Itens", 1, 3);
    GerarCampos<I>(item, kItem);
    // The note-level item says these plainly, and leaves out what it lacks.
    Ini().WriteString(Secao, "Tributavel", "1");
    // ItemDaNota sets neither this field nor Tributavel, so both are written as a plain "1" over
    // whatever the rows gave, without passing through the provider's conversion.
    Ini().WriteString(Secao, "TribMunPrestador", "1");
    // Without a positive amount in either field the key is removed instead of being left with a
    // zero or negative figure. ValorRecebido 0 with ValorTotalRecebido 500 keeps the key, because
    // ItemDaNota has put 500 in the item.
    if (!(s.Valores.ValorRecebido > 0) && !(s.Valores.ValorTotalRecebido > 0)) Ini().DeleteKey(Secao, "ValorRecebido");
    // CodMunPrestacao is the key kItem names for writing; the row's other name, CodigoMunicipio,
    // is for reading.
    if (item.CodMunPrestacao.empty()) Ini().DeleteKey(Secao, "CodMunPrestacao");
    PularLinha(Secao);
    // A blank address has no street, so this writes a section just when GerarTodasSecoes asks for
    // one.
    endereco(1, TEndereco());
    return;
  }
  // Section numbers start at 1 and list positions at 0, so Items(0) becomes Itens001.
  for (int n = 1; n <= s.ItemServico.Count(); ++n) {
    const TItemServicoCollectionItem& item = *s.ItemServico.Items(n - 1);
    Secao = NomeSecaoNumerada("Itens", n, 3);
    GerarCampos<I>(item, kItem);
    // The service's code, when it has one, stands for every item's.
    if (!s.CodigoNBS.empty()) Ini().WriteString(Secao, "CodigoNBS", s.CodigoNBS);
    PularLinha(Secao);
    // This must stay last in the loop. The call may move Secao on to the address section, and a
    // key written after it through Secao would land there instead of in the item.
    endereco(n, item.Endereco);
  }
}

void TNFSeIniWriter::GerarDocumentosDeducao() {
  // Document and supplier share the number n. If document 2 has no supplier, Fornecedor0002 is
  // missing while Fornecedor0003 still belongs to document 3. Whoever reads these must look
  // suppliers up by the document's number and not stop at the first gap.
  const TDocDeducaoCollection& docs = Nota().Servico.Valores.DocDeducao;
  // The last index has four digits, hence the width of 4 below where the items use 3.
  DocumentarIndice("DocumentosDeducaoReducao", 1000);
  for (int n = 1; n <= docs.Count(); ++n) {
    const TDocDeducaoCollectionItem& doc = *docs.Items(n - 1);
    Secao = NomeSecaoNumerada("DocumentosDeducaoReducao", n, 4);
    GerarCampos<Doc>(doc, kDocDeducao);
    PularLinha(Secao);
    DocumentarIndice("Fornecedor", 1000);
    // CNPJCPF alone decides whether the supplier is written. Skipping with continue is fine here
    // because the document's own section is already complete.
    if (doc.fornec.Identificacao.CNPJCPF.empty() && !GerarTodasSecoes) continue;
    Secao = NomeSecaoNumerada("Fornecedor", n, 4);
    GerarCampos<F>(doc.fornec, kFornecedor);
    PularLinha(Secao);
  }
}

void TNFSeIniWriter::GerarTribMun() { GerarSecao(kSecaoTribMun, Nota().Servico.Valores.tribMun); }
void TNFSeIniWriter::GerarTribFederal() { GerarSecao(kSecaoTribFederal, Nota().Servico.Valores.tribFed); }
void TNFSeIniWriter::GerarTotTrib() { GerarSecao(kSecaoTotTrib, Nota().Servico.Valores.totTrib); }

void TNFSeIniWriter::GerarServicoEValores() {
  // Both sections are written without testing whether they hold anything. The rows are the ones
  // LerServico and LerValores use, so what is written here can be read back.
  const TDadosServico& s = Nota().Servico;
  Secao = "Servico";
  GerarCampos<S>(s, kServico);
  // Has to be written before Secao moves on to "Valores". It needs its own line because the rows
  // work on TDadosServico and this text is in infNFSe.
  Ini().WriteString(Secao, "xNBS", Nota().infNFSe.xNBS);
  PularLinha(Secao);
  Secao = "Valores";
  GerarCampos<Va>(s.Valores, kValores);
  PularLinha(Secao);
}

void TNFSeIniWriter::GerarDeducoes() {
  DocumentarIndice("Deducoes", 999);
  // Name and width must equal those in LerDeducoes, or the reader would look for sections that do
  // not exist and find an empty list.
  GerarSecoesNumeradas<De>("Deducoes", 3, Nota().Servico.Deducao, kDeducao);
}

void TNFSeIniWriter::GerarImpostos() {
  DocumentarIndice("Impostos", 999);
  GerarSecoesNumeradas<Im>("Impostos", 3, Nota().Servico.Imposto, kImposto);
}

// ======== reading ========

void TNFSeIniReader::LerServico() {
  // Without the section, xNBS keeps what it had before. With the section but without the key, the
  // next line sets it to an empty text.
  if (!LerSecao<S>("Servico", Nota().Servico, kServico)) return;
  Nota().infNFSe.xNBS = Ini().ReadString("Servico", "xNBS", "");
}

void TNFSeIniReader::LerDeducoes() {
  // An empty amount ends the list as a missing section does. With ValorDeduzir at 100 in
  // Deducoes001, empty in 002 and 50 in 003, one entry is added and 003 is not reached by this
  // loop.
  LerSecoesNumeradas<De>("Deducoes", 3, Nota().Servico.Deducao, kDeducao,
                         [&](const std::string& secao) { return FimDaLista(secao, "ValorDeduzir", true); });
}

void TNFSeIniReader::LerImpostos() {
  // Ends at a missing or empty Valor. A Valor of "0" is not empty, so a tax with a zero amount is
  // still read and the loop goes on.
  LerSecoesNumeradas<Im>("Impostos", 3, Nota().Servico.Imposto, kImposto,
                         [&](const std::string& secao) { return FimDaLista(secao, "Valor", true); });
}

void TNFSeIniReader::LerItens() {
  // Has its own loop instead of LerSecoesNumeradas because each item draws on two sections with
  // the same number.
  for (int n = 1;; ++n) {
    const std::string secao = NomeSecaoNumerada("Itens", n, 3);
    // An empty Descricao does not end the list here, but a section that lacks the key does, even
    // if its other keys are filled. The test runs before New, so the end of the list leaves no
    // blank item behind.
    if (FimDaLista(secao, "Descricao", false)) return;
    // The item is in the note before its fields are read. If a conversion raises, it stays there
    // with what was filled so far.
    TItemServicoCollectionItem& item = *Nota().Servico.ItemServico.New();
    LerCampos<I>(secao, item, kItem);
    // Deduction section n goes to item n. A missing one is no error and leaves DadosDeducao as it
    // was. With two items and three deduction sections, the third reaches just the list that
    // LerDeducoes fills.
    LerSecao<DD>(NomeSecaoNumerada("Deducoes", n, 3), item.DadosDeducao, kDadosDeducao);
  }
}

void TNFSeIniReader::LerValores() {
  TValores& v = Nota().Servico.Valores;
  if (!LerSecao<Va>("Valores", v, kValores)) return;
  // Zero counts as "not given". ValorServicos 1000 with discounts of 20 and 30 gives 950;
  // deductions and retentions are not subtracted. This has to follow the reading of the rows, as
  // it uses the amounts they set, and it does not run when "Valores" is absent.
  if (v.ValorTotalNotaFiscal == 0)
    v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

void TNFSeIniReader::LerTribFederal() {
  TValores& v = Nota().Servico.Valores;
  // Without the section, the PIS/COFINS data LerValores read stays untouched.
  if (!LerSecao<Fe>("tribFederal", v.tribFed, kTribFederal)) return;
  bool ok = false;
  // The rows already converted the same text into tribFed.CST. It is read again because TValores
  // keeps it as CSTPis, which has a conversion of its own.
  v.CSTPis = cv::StrToCSTPis(ok, Ini().ReadString("tribFederal", "CST", ""));
  // The federal base is the PIS/COFINS base; the ISS base stays as it was.
  v.BaseCalculoPISCOFINS = v.tribFed.vBCPisCofins;
  // The copies are unconditional, so this section wins over "Valores": an AliquotaPis of 0.65 read
  // there and a pAliqPis of 1.65 here leave 1.65. ValorPis and ValorCofins are not copied and stay
  // as they were.
  v.AliquotaPis = v.tribFed.pAliqPis;
  v.AliquotaCofins = v.tribFed.pAliqCofins;
}

// The result is dropped because a text without the section is valid and the group then keeps its
// values.
void TNFSeIniReader::LerTotTrib() { LerSecao<Tt>("totTrib", Nota().Servico.Valores.totTrib, kTotTrib); }

}  // namespace vero::documents::nfse
