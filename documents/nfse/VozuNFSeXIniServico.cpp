// The service of the note in its INI text: the item sections (each with its
// address), the one item made of the note's service when it has no items,
// the deductions and taxes, the deduction documents with their suppliers,
// the municipal and federal taxation groups and the approximate totals;
// and, on the reading side only, "Servico" and "Valores".

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeXIniSecoes.h"
#include "documents/nfse/VozuNFSeXIniVisao.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using vero::rtl::TCustomIniFile;
using T = TTipoIni;
#define PAR VERO_NFSE_PAR

template <typename G, typename E = void>
TVisaoIni<G, E> Visao(const G& g, IVozuNFSeXProvider* prov, std::string_view quebra, const E* extra = nullptr) {
  // The writer only reads through the view.
  return {const_cast<G*>(&g), prov, quebra, extra};
}

// ======== items ========

using VI = TVisaoIni<TItemServicoCollectionItem, TDadosServico>;
using I = TItemServicoCollectionItem;

// The code under the newer key, or the older field; read into both.
constexpr TMembroCampo<VI> kCnae = {
    [](const VI& v) { return TVariant(v.g->CodigoCnae.empty() ? v.g->idCnae : v.g->CodigoCnae); },
    [](VI& v, const TVariant& x) {
      v.g->CodigoCnae = x.AsString();
      v.g->idCnae = v.g->CodigoCnae;
    }};
// The service's code wins over the item's.
constexpr TMembroCampo<VI> kNBS = {
    [](const VI& v) {
      return TVariant(v.extra != nullptr && !v.extra->CodigoNBS.empty() ? v.extra->CodigoNBS : v.g->CodigoNBS);
    },
    [](VI& v, const TVariant& x) { v.g->CodigoNBS = x.AsString(); }};
constexpr TMembroCampo<VI> kMunPrestacao = {[](const VI& v) { return TVariant(v.g->CodMunPrestacao); },
                                             [](VI& v, const TVariant& x) {
                                               v.g->CodMunPrestacao = x.AsString();
                                               v.g->cMunPrestacao = vero::rtl::StrToIntDef(v.g->CodMunPrestacao, 0);
                                             }};

constexpr TDescricaoCampo<VI> kItem[] = {
    CampoIni<VI>("Descricao", T::Texto, MarcadoEm<VI, &I::Descricao>()),
    CampoIni<VI>("ItemListaServico", T::Texto, Em<VI, &I::ItemListaServico>()),
    CampoIni<VI>("xItemListaServico", T::Texto, Em<VI, &I::xItemListaServico>()),
    CampoIni<VI>("CodServico", T::Texto, Em<VI, &I::CodServico>()),
    CampoIni<VI>("codLCServico", T::Texto, Em<VI, &I::codLCServico>()),
    CampoIni<VI>("CodigoCnae|idCnae", T::Texto, kCnae),
    CampoIni<VI>("TipoUnidade", T::Codigo,
                 CodigoEm<VI, VozuNFSeXConversao::UnidadeToStr, VozuNFSeXConversao::StrToUnidade, &I::TipoUnidade>(),
                 "2"),
    CampoIni<VI>("Unidade", T::Texto, Em<VI, &I::Unidade>()),
    CampoIni<VI>("Quantidade", T::Numero, Em<VI, &I::Quantidade>()),
    CampoIni<VI>("ValorUnitario", T::Numero, Em<VI, &I::ValorUnitario>()),
    CampoIni<VI>("QtdeDiaria", T::Numero, Em<VI, &I::QtdeDiaria>()),
    CampoIni<VI>("ValorTaxaTurismo", T::Numero, Em<VI, &I::ValorTaxaTurismo>()),
    CampoIni<VI>("AliquotaDeducoes", T::Numero, Em<VI, &I::AliquotaDeducoes>()),
    CampoIni<VI>("ValorDeducoes", T::Numero, Em<VI, &I::ValorDeducoes>()),
    CampoIni<VI>("xJustDeducao", T::Texto, Em<VI, &I::xJustDeducao>()),
    CampoIni<VI>("AliqReducao", T::Numero, Em<VI, &I::AliqReducao>()),
    CampoIni<VI>("ValorReducao", T::Numero, Em<VI, &I::ValorReducao>()),
    CampoIni<VI>("ValorIss", T::Numero, Em<VI, &I::ValorISS>()),
    CampoIni<VI>("Aliquota", T::Numero, Em<VI, &I::Aliquota>()),
    CampoIni<VI>("BaseCalculo", T::Numero, Em<VI, &I::BaseCalculo>()),
    CampoIni<VI>("DescontoIncondicionado", T::Numero, Em<VI, &I::DescontoIncondicionado>()),
    CampoIni<VI>("DescontoCondicionado", T::Numero, Em<VI, &I::DescontoCondicionado>()),
    CampoIni<VI>("AliqISSST", T::Numero, Em<VI, &I::AliqISSST>()),
    CampoIni<VI>("ValorISSST", T::Numero, Em<VI, &I::ValorISSST>()),
    CampoIni<VI>("ValorBCCSLL", T::Numero, Em<VI, &I::ValorBCCSLL>()),
    CampoIni<VI>("AliqRetCSLL", T::Numero, Em<VI, &I::AliqRetCSLL>()),
    CampoIni<VI>("RetidoCSLL", T::Codigo, ProvedorEm<VI, PAR(SimNao), &I::RetidoCSLL>()),
    CampoIni<VI>("ValorCSLL", T::Numero, Em<VI, &I::ValorCSLL>()),
    CampoIni<VI>("ValorBCPIS", T::Numero, Em<VI, &I::ValorBCPIS>()),
    CampoIni<VI>("AliqRetPIS", T::Numero, Em<VI, &I::AliqRetPIS>()),
    CampoIni<VI>("RetidoPIS", T::Codigo, ProvedorEm<VI, PAR(SimNao), &I::RetidoPIS>()),
    CampoIni<VI>("ValorPIS", T::Numero, Em<VI, &I::ValorPIS>()),
    CampoIni<VI>("ValorBCCOFINS", T::Numero, Em<VI, &I::ValorBCCOFINS>()),
    CampoIni<VI>("AliqRetCOFINS", T::Numero, Em<VI, &I::AliqRetCOFINS>()),
    CampoIni<VI>("RetidoCOFINS", T::Codigo, ProvedorEm<VI, PAR(SimNao), &I::RetidoCOFINS>()),
    CampoIni<VI>("ValorCOFINS", T::Numero, Em<VI, &I::ValorCOFINS>()),
    CampoIni<VI>("ValorBCINSS", T::Numero, Em<VI, &I::ValorBCINSS>()),
    CampoIni<VI>("AliqRetINSS", T::Numero, Em<VI, &I::AliqRetINSS>()),
    CampoIni<VI>("RetidoINSS", T::Codigo, ProvedorEm<VI, PAR(SimNao), &I::RetidoINSS>()),
    CampoIni<VI>("ValorINSS", T::Numero, Em<VI, &I::ValorINSS>()),
    CampoIni<VI>("ValorBCRetIRRF", T::Numero, Em<VI, &I::ValorBCRetIRRF>()),
    CampoIni<VI>("AliqRetIRRF", T::Numero, Em<VI, &I::AliqRetIRRF>()),
    CampoIni<VI>("RetidoIRRF", T::Codigo, ProvedorEm<VI, PAR(SimNao), &I::RetidoIRRF>()),
    CampoIni<VI>("ValorIRRF", T::Numero, Em<VI, &I::ValorIRRF>()),
    CampoIni<VI>("ValorBCCPP", T::Numero, Em<VI, &I::ValorBCCPP>()),
    CampoIni<VI>("AliqRetCPP", T::Numero, Em<VI, &I::AliqRetCPP>()),
    CampoIni<VI>("RetidoCPP", T::Codigo, ProvedorEm<VI, PAR(SimNao), &I::RetidoCPP>()),
    CampoIni<VI>("ValorCPP", T::Numero, Em<VI, &I::ValorCPP>()),
    CampoIni<VI>("ValorRecebido|ValorTotalRecebido", T::Numero, Em<VI, &I::ValorRecebido>()),
    CampoIni<VI>("ValorTotal|ValorServicos", T::Numero, Em<VI, &I::ValorTotal>()),
    CampoIni<VI>("Tributavel", T::Codigo, ProvedorEm<VI, PAR(SimNao), &I::Tributavel>(), "1"),
    CampoIni<VI>("CodigoMunicipio|CodMunPrestacao", T::Texto, kMunPrestacao, {}, 0, "CodMunPrestacao"),
    CampoIni<VI>("CodigoPais", T::Inteiro, Em<VI, &I::CodigoPais>()),
    CampoIni<VI>("CodigoTributacaoMunicipio", T::Texto, Em<VI, &I::CodigoTributacaoMunicipio>()),
    CampoIni<VI>("CodigoNBS", T::Texto, kNBS),
    CampoIni<VI>("xNBS", T::Texto, Em<VI, &I::xNBS>()),
    CampoIni<VI>("CodigoInterContr", T::Texto, Em<VI, &I::CodigoInterContr>()),
    CampoIni<VI>("ResponsavelRetencao", T::Codigo, ProvedorEm<VI, PAR(ResponsavelRetencao), &I::ResponsavelRetencao>()),
    CampoIni<VI>("ExigibilidadeISS", T::Codigo, ProvedorEm<VI, PAR(ExigibilidadeISS), &I::ExigibilidadeISS>(), "1"),
    CampoIni<VI>("MunicipioIncidencia", T::Inteiro, Em<VI, &I::MunicipioIncidencia>()),
    CampoIni<VI>("xMunicipioIncidencia", T::Texto, Em<VI, &I::xMunicipioIncidencia>()),
    CampoIni<VI>("NumeroProcesso", T::Texto, Em<VI, &I::NumeroProcesso>()),
    CampoIni<VI>("InfAdicional", T::Texto, Em<VI, &I::InfAdicional>()),
    CampoIni<VI>("CodigoServicoNacional", T::Texto, Em<VI, &I::CodigoServicoNacional>()),
    CampoIni<VI>("CodigoTributacaoNacional", T::Texto, Em<VI, &I::CodigoTributacaoNacional>()),
    CampoIni<VI>("TribMunPrestador", T::Codigo, ProvedorEm<VI, PAR(SimNao), &I::TribMunPrestador>(), "1"),
    CampoIni<VI>("SituacaoTributaria", T::Inteiro, Em<VI, &I::SituacaoTributaria>()),
    CampoIni<VI>("ValorISSRetido", T::Numero, Em<VI, &I::ValorISSRetido>()),
    CampoIni<VI>("ValorTributavel", T::Numero, Em<VI, &I::ValorTributavel>()),
    CampoIni<VI>("CodCNO", T::Texto, Em<VI, &I::CodCNO>()),
    CampoIni<VI>("TotalAproxTribServ", T::Numero, Em<VI, &I::TotalAproxTribServ>()),
    CampoIni<VI>("xCodigoTributacaoMunicipio", T::Texto, Em<VI, &I::xCodigoTributacaoMunicipio>()),
    CampoIni<VI>("IdentifNaoExigibilidade", T::Texto, Em<VI, &I::IdentifNaoExigibilidade>()),
    CampoIni<VI>("TipoLancamento", T::Codigo,
                 CodigoEm<VI, VozuNFSeXConversao::TipoLancamentoToStr, VozuNFSeXConversao::StrToTipoLancamento,
                          &I::TipoLancamento>(),
                 "N"),
    CampoIni<VI>("Operacao", T::Codigo,
                 CodigoEm<VI, VozuNFSeXConversao::OperacaoNFSeToStr, VozuNFSeXConversao::StrToOperacaoNFSe,
                          &I::Operacao>(),
                 "1"),
    CampoIni<VI>("Tributacao", T::Codigo, ProvedorEm<VI, PAR(Tributacao), &I::Tributacao>()),
    CampoIni<VI>("CFPS", T::Texto, Em<VI, &I::CFPS>()),
    CampoIni<VI>("ValorCargaTributaria", T::Numero, Em<VI, &I::ValorCargaTributaria>()),
    CampoIni<VI>("PercentualCargaTributaria", T::Numero, Em<VI, &I::PercentualCargaTributaria>()),
    CampoIni<VI>("FonteCargaTributaria", T::Texto, Em<VI, &I::FonteCargaTributaria>()),
    CampoIni<VI>("PrestadoEmViasPublicas", T::Booleano, Em<VI, &I::PrestadoEmViasPublicas>(), "0", miVazioEhPadrao),
    CampoIni<VI>("LocalPrestacao", T::Codigo,
                 CodigoEm<VI, VozuNFSeXConversao::LocalPrestacaoToStr, VozuNFSeXConversao::StrToLocalPrestacao,
                          &I::LocalPrestacao>(),
                 "1"),
    CampoIni<VI>("xFormaPagamento", T::Texto, Em<VI, &I::xFormaPagamento>()),
    CampoIni<VI>("cClassTrib", T::Texto, Em<VI, &I::cClassTrib>()),
    CampoIni<VI>("INDOP", T::Texto, Em<VI, &I::INDOP>()),
    CampoIni<VI>("ISSRetido", T::Codigo, ProvedorEm<VI, PAR(IssRetido), &I::ISSRetido>()),
    CampoIni<VI>("OutrasRetencoes|ValorOutrasRetencoes", T::Numero, Em<VI, &I::OutrasRetencoes>()),
    CampoIni<VI>("DescricaoOutrasRetencoes", T::Texto, Em<VI, &I::DescricaoOutrasRetencoes>()),
    CampoIni<VI>("OutrosDescontos", T::Numero, Em<VI, &I::OutrosDescontos>()),
    CampoIni<VI>("ValorRepasse", T::Numero, Em<VI, &I::ValorRepasse>()),
    CampoIni<VI>("AliquotaSN", T::Numero, Em<VI, &I::AliquotaSN>()),
    CampoIni<VI>("ValorLiquidoNfse", T::Numero, Em<VI, &I::ValorLiquidoNfse>()),
    CampoIni<VI>("IrrfIndenizacao", T::Numero, Em<VI, &I::IrrfIndenizacao>()),
    CampoIni<VI>("RetencoesFederais", T::Numero, Em<VI, &I::RetencoesFederais>()),
    CampoIni<VI>("ValorIPI", T::Numero, Em<VI, &I::ValorIPI>()),
    CampoIni<VI>("ValorInicialCobrado", T::Numero, Em<VI, &I::ValorInicialCobrado>()),
    CampoIni<VI>("ValorFinalCobrado", T::Numero, Em<VI, &I::ValorFinalCobrado>()),
    // Only read.
    CampoIni<VI>("AliqIBS", T::Numero, Em<VI, &I::AliqIBS>(), {}, miSoLeitura),
    CampoIni<VI>("AliqCBS", T::Numero, Em<VI, &I::AliqCBS>(), {}, miSoLeitura),
};

// The deduction data an item takes from the deduction section of its number.
using VD = TVisaoIni<TDadosDeducao>;
using DD = TDadosDeducao;
constexpr TDescricaoCampo<VD> kDadosDeducao[] = {
    CampoIni<VD>("TipoDeducao", T::Codigo, ProvedorEm<VD, PAR(TipoDeducao), &DD::TipoDeducao>()),
    CampoIni<VD>("CpfCnpj", T::Texto, Em<VD, &DD::CpfCnpj>()),
    CampoIni<VD>("NumeroNotaFiscalReferencia", T::Texto, Em<VD, &DD::NumeroNotaFiscalReferencia>()),
    CampoIni<VD>("ValorTotalNotaFiscal", T::Numero, Em<VD, &DD::ValorTotalNotaFiscal>()),
    CampoIni<VD>("PercentualADeduzir", T::Numero, Em<VD, &DD::PercentualADeduzir>()),
    CampoIni<VD>("ValorADeduzir", T::Numero, Em<VD, &DD::ValorADeduzir>()),
};

using VE = TVisaoIni<TEndereco>;
using EN = TEndereco;
constexpr TDescricaoCampo<VE> kEnderecoServico[] = {
    CampoIni<VE>("EnderecoInformado", T::Codigo, ProvedorEm<VE, PAR(EnderecoInformado), &EN::EnderecoInformado>()),
    CampoIni<VE>("TipoLogradouro", T::Texto, Em<VE, &EN::TipoLogradouro>()),
    CampoIni<VE>("Endereco", T::Texto, Em<VE, &EN::Endereco>()),
    CampoIni<VE>("Numero", T::Texto, Em<VE, &EN::Numero>()),
    CampoIni<VE>("Complemento", T::Texto, Em<VE, &EN::Complemento>()),
    CampoIni<VE>("TipoBairro", T::Texto, Em<VE, &EN::TipoBairro>()),
    CampoIni<VE>("Bairro", T::Texto, Em<VE, &EN::Bairro>()),
    CampoIni<VE>("CodigoMunicipio", T::Texto, Em<VE, &EN::CodigoMunicipio>()),
    CampoIni<VE>("UF", T::Texto, Em<VE, &EN::UF>()),
    CampoIni<VE>("CEP", T::Texto, Em<VE, &EN::CEP>()),
    CampoIni<VE>("xMunicipio", T::Texto, Em<VE, &EN::xMunicipio>()),
    CampoIni<VE>("CodigoPais", T::Inteiro, Em<VE, &EN::CodigoPais>()),
    CampoIni<VE>("xPais", T::Texto, Em<VE, &EN::xPais>()),
    CampoIni<VE>("PontoReferencia", T::Texto, Em<VE, &EN::PontoReferencia>()),
};

// ======== deductions and taxes ========

using VDe = TVisaoIni<TDeducaoCollectionItem>;
using De = TDeducaoCollectionItem;
constexpr TDescricaoCampo<VDe> kDeducao[] = {
    CampoIni<VDe>("TipoDeducao", T::Codigo, ProvedorEm<VDe, PAR(TipoDeducao), &De::TipoDeducao>()),
    // Written under one key, read under another.
    CampoIni<VDe>("CNPJCPF", T::Texto, Em<VDe, &De::CpfCnpjReferencia>(), {}, miSoEscrita),
    CampoIni<VDe>("CpfCnpjReferencia", T::Texto, Em<VDe, &De::CpfCnpjReferencia>(), {}, miSoLeitura),
    CampoIni<VDe>("NumeroNFReferencia", T::Texto, Em<VDe, &De::NumeroNFReferencia>()),
    CampoIni<VDe>("ValorTotalReferencia", T::Numero, Em<VDe, &De::ValorTotalReferencia>()),
    CampoIni<VDe>("PercentualDeduzir", T::Numero, Em<VDe, &De::PercentualDeduzir>()),
    CampoIni<VDe>("ValorDeduzir", T::Numero, Em<VDe, &De::ValorDeduzir>()),
    CampoIni<VDe>("DeducaoPor", T::Codigo, ProvedorEm<VDe, PAR(DeducaoPor), &De::DeducaoPor>()),
};

using VIm = TVisaoIni<TImpostoCollectionItem>;
using Im = TImpostoCollectionItem;
constexpr TDescricaoCampo<VIm> kImposto[] = {
    CampoIni<VIm>("Codigo", T::Inteiro, Em<VIm, &Im::Codigo>()),
    CampoIni<VIm>("Descricao", T::Texto, Em<VIm, &Im::Descricao>()),
    CampoIni<VIm>("Aliquota", T::Numero, Em<VIm, &Im::Aliquota>()),
    CampoIni<VIm>("Valor", T::Numero, Em<VIm, &Im::Valor>()),
};

// ======== deduction documents ========

using VDoc = TVisaoIni<TDocDeducaoCollectionItem>;
using Doc = TDocDeducaoCollectionItem;
constexpr TDescricaoCampo<VDoc> kDocDeducao[] = {
    CampoIni<VDoc>("chNFSe", T::Texto, Em<VDoc, &Doc::chNFSe>()),
    CampoIni<VDoc>("chNFe", T::Texto, Em<VDoc, &Doc::chNFe>()),
    CampoIni<VDoc>("nDocFisc", T::Texto, Em<VDoc, &Doc::nDocFisc>()),
    CampoIni<VDoc>("nDoc", T::Texto, Em<VDoc, &Doc::nDoc>()),
    CampoIni<VDoc>("tpDedRed", T::Codigo, ProvedorEscritoEm<VDoc, &IVozuNFSeXProvider::tpDedRedToStr, &Doc::tpDedRed>()),
    CampoIni<VDoc>("xDescOutDed", T::Texto, Em<VDoc, &Doc::xDescOutDed>()),
    CampoIni<VDoc>("dtEmiDoc", T::Data, DataEm<VDoc, &Doc::dtEmiDoc>()),
    CampoIni<VDoc>("vDedutivelRedutivel", T::Numero, Em<VDoc, &Doc::vDedutivelRedutivel>()),
    CampoIni<VDoc>("vDeducaoReducao", T::Numero, Em<VDoc, &Doc::vDeducaoReducao>()),
    CampoIni<VDoc>("cMunNFSeMun", T::Texto, Em<VDoc, &Doc::NFSeMun, &TNFSeMun::cMunNFSeMun>()),
    CampoIni<VDoc>("nNFSeMun", T::Texto, Em<VDoc, &Doc::NFSeMun, &TNFSeMun::nNFSeMun>()),
    CampoIni<VDoc>("cVerifNFSeMun", T::Texto, Em<VDoc, &Doc::NFSeMun, &TNFSeMun::cVerifNFSeMun>()),
    CampoIni<VDoc>("nNFS", T::Texto, Em<VDoc, &Doc::NFNFS, &TNFNFS::nNFS>()),
    CampoIni<VDoc>("modNFS", T::Texto, Em<VDoc, &Doc::NFNFS, &TNFNFS::modNFS>()),
    CampoIni<VDoc>("serieNFS", T::Texto, Em<VDoc, &Doc::NFNFS, &TNFNFS::serieNFS>()),
};

using VF = TVisaoIni<TInfoPessoa>;
using F = TInfoPessoa;
constexpr TDescricaoCampo<VF> kFornecedor[] = {
    CampoIni<VF>("CNPJCPF", T::Texto, Em<VF, &F::Identificacao, &TIdentificacao::CNPJCPF>()),
    CampoIni<VF>("InscricaoMunicipal", T::Texto, Em<VF, &F::Identificacao, &TIdentificacao::InscricaoMunicipal>()),
    CampoIni<VF>("NIF", T::Texto, Em<VF, &F::Identificacao, &TIdentificacao::NIF>()),
    CampoIni<VF>("cNaoNIF", T::Codigo,
                 CodigoEm<VF, VozuNFSeXConversao::NaoNIFToStr, VozuNFSeXConversao::StrToNaoNIF, &F::Identificacao,
                          &TIdentificacao::cNaoNIF>()),
    CampoIni<VF>("CAEPF", T::Texto, Em<VF, &F::Identificacao, &TIdentificacao::CAEPF>()),
    CampoIni<VF>("RazaoSocial", T::Texto, Em<VF, &F::RazaoSocial>()),
    CampoIni<VF>("CEP", T::Texto, Em<VF, &F::Endereco, &TEndereco::CEP>()),
    CampoIni<VF>("xMunicipio", T::Texto, Em<VF, &F::Endereco, &TEndereco::xMunicipio>()),
    CampoIni<VF>("UF", T::Texto, Em<VF, &F::Endereco, &TEndereco::UF>()),
    CampoIni<VF>("Logradouro", T::Texto, Em<VF, &F::Endereco, &TEndereco::Endereco>()),
    CampoIni<VF>("Numero", T::Texto, Em<VF, &F::Endereco, &TEndereco::Numero>()),
    CampoIni<VF>("Complemento", T::Texto, Em<VF, &F::Endereco, &TEndereco::Complemento>()),
    CampoIni<VF>("Bairro", T::Texto, Em<VF, &F::Endereco, &TEndereco::Bairro>()),
    CampoIni<VF>("Telefone", T::Texto, Em<VF, &F::Contato, &TContato::Telefone>()),
    CampoIni<VF>("Email", T::Texto, Em<VF, &F::Contato, &TContato::Email>()),
};

// ======== taxation groups ========

using VM = TVisaoIni<TtribMun>;
using M = TtribMun;
constexpr TDescricaoCampo<VM> kTribMun[] = {
    CampoIni<VM>("tribISSQN", T::Codigo,
                 CodigoEm<VM, VozuNFSeXConversao::tribISSQNToStr, VozuNFSeXConversao::StrTotribISSQN, &M::tribISSQN>()),
    CampoIni<VM>("cPaisResult", T::Inteiro, Em<VM, &M::cPaisResult>()),
    CampoIni<VM>("nBM", T::Texto, Em<VM, &M::nBM>()),
    CampoIni<VM>("vRedBCBM", T::Numero, Em<VM, &M::vRedBCBM>()),
    CampoIni<VM>("pRedBCBM", T::Numero, Em<VM, &M::pRedBCBM>()),
    CampoIni<VM>("tpSusp", T::Codigo,
                 CodigoEm<VM, VozuNFSeXConversao::tpSuspToStr, VozuNFSeXConversao::StrTotpSusp, &M::tpSusp>()),
    CampoIni<VM>("nProcesso", T::Texto, Em<VM, &M::nProcesso>()),
    CampoIni<VM>("tpImunidade", T::Codigo,
                 CodigoEm<VM, VozuNFSeXConversao::tpImunidadeToStr, VozuNFSeXConversao::StrTotpImunidade,
                          &M::tpImunidade>()),
    CampoIni<VM>("pAliq", T::Numero, Em<VM, &M::pAliq>()),
    CampoIni<VM>("tpRetISSQN", T::Codigo,
                 CodigoEm<VM, VozuNFSeXConversao::tpRetISSQNToStr, VozuNFSeXConversao::StrTotpRetISSQN,
                          &M::tpRetISSQN>()),
};

using VFe = TVisaoIni<TtribFed>;
using Fe = TtribFed;
constexpr TDescricaoCampo<VFe> kTribFederal[] = {
    CampoIni<VFe>("CST", T::Codigo, CodigoEm<VFe, VozuNFSeXConversao::CSTToStr, VozuNFSeXConversao::StrToCST, &Fe::CST>()),
    CampoIni<VFe>("vBCPisCofins", T::Numero, Em<VFe, &Fe::vBCPisCofins>()),
    CampoIni<VFe>("pAliqPis", T::Numero, Em<VFe, &Fe::pAliqPis>()),
    CampoIni<VFe>("pAliqCofins", T::Numero, Em<VFe, &Fe::pAliqCofins>()),
    CampoIni<VFe>("vPis", T::Numero, Em<VFe, &Fe::vPis>()),
    CampoIni<VFe>("vCofins", T::Numero, Em<VFe, &Fe::vCofins>()),
    CampoIni<VFe>("tpRetPisCofins", T::Codigo,
                  CodigoEm<VFe, VozuNFSeXConversao::tpRetPisCofinsToStr, VozuNFSeXConversao::StrTotpRetPisCofins,
                           &Fe::tpRetPisCofins>()),
    CampoIni<VFe>("vRetCP", T::Numero, Em<VFe, &Fe::vRetCP>()),
    CampoIni<VFe>("vRetIRRF", T::Numero, Em<VFe, &Fe::vRetIRRF>()),
    CampoIni<VFe>("vRetCSLL", T::Numero, Em<VFe, &Fe::vRetCSLL>()),
    CampoIni<VFe>("vBCPIRRF", T::Numero, Em<VFe, &Fe::vBCPIRRF>()),
    CampoIni<VFe>("vBCCSLL", T::Numero, Em<VFe, &Fe::vBCCSLL>()),
    CampoIni<VFe>("vBCPCP", T::Numero, Em<VFe, &Fe::vBCPCP>()),
};

using VT = TVisaoIni<TtotTrib>;
using Tt = TtotTrib;
constexpr TDescricaoCampo<VT> kTotTrib[] = {
    CampoIni<VT>("indTotTrib", T::Codigo,
                 CodigoEm<VT, VozuNFSeXConversao::indTotTribToStr, VozuNFSeXConversao::StrToindTotTrib,
                          &Tt::indTotTrib>(),
                 {}, miSoEscrita),
    CampoIni<VT>("pTotTribSN", T::Numero, Em<VT, &Tt::pTotTribSN>(), {}, miSoEscrita),
    CampoIni<VT>("vTotTribFed", T::Numero, Em<VT, &Tt::vTotTribFed>()),
    CampoIni<VT>("vTotTribEst", T::Numero, Em<VT, &Tt::vTotTribEst>()),
    CampoIni<VT>("vTotTribMun", T::Numero, Em<VT, &Tt::vTotTribMun>()),
    CampoIni<VT>("pTotTribFed", T::Numero, Em<VT, &Tt::pTotTribFed>()),
    CampoIni<VT>("pTotTribEst", T::Numero, Em<VT, &Tt::pTotTribEst>()),
    CampoIni<VT>("pTotTribMun", T::Numero, Em<VT, &Tt::pTotTribMun>()),
};

// ======== the reading-only sections ========

using VS = TVisaoIni<TDadosServico, TNFSe>;
using S = TDadosServico;
constexpr TMembroCampo<VS> kServicoXPais = {nullptr, [](VS& v, const TVariant& x) {
                                              v.g->xPais = x.AsString();
                                              v.g->Endereco.xPais = v.g->xPais;
                                            }};
// The place is printed when the service names one.
constexpr TMembroCampo<VS> kMunPrestacaoServico = {nullptr, [](VS& v, const TVariant& x) {
                                                     v.g->MunicipioPrestacaoServico = x.AsString();
                                                     v.prov->GetConfigGeral().ImprimirLocalPrestServ =
                                                         !vero::rtl::Trim(v.g->MunicipioPrestacaoServico).empty();
                                                   }};
constexpr TMembroCampo<VS> kServicoXNBS = {
    nullptr, [](VS& v, const TVariant& x) { const_cast<TNFSe*>(v.extra)->infNFSe.xNBS = x.AsString(); }};

constexpr TDescricaoCampo<VS> kServico[] = {
    CampoIni<VS>("ItemListaServico", T::Texto, Em<VS, &S::ItemListaServico>()),
    CampoIni<VS>("xItemListaServico", T::Texto, Em<VS, &S::xItemListaServico>()),
    CampoIni<VS>("CodigoCnae", T::Texto, Em<VS, &S::CodigoCnae>()),
    CampoIni<VS>("CodigoServicoNacional", T::Texto, Em<VS, &S::CodigoServicoNacional>()),
    CampoIni<VS>("CodigoTributacaoMunicipio", T::Texto, Em<VS, &S::CodigoTributacaoMunicipio>()),
    CampoIni<VS>("xCodigoTributacaoMunicipio", T::Texto, Em<VS, &S::xCodigoTributacaoMunicipio>()),
    CampoIni<VS>("Discriminacao", T::Texto, MarcadoEm<VS, &S::Discriminacao>()),
    CampoIni<VS>("Descricao", T::Texto, MarcadoEm<VS, &S::Descricao>()),
    CampoIni<VS>("CodigoMunicipio", T::Texto, Em<VS, &S::CodigoMunicipio>()),
    CampoIni<VS>("CodigoPais", T::Inteiro, Em<VS, &S::CodigoPais>()),
    CampoIni<VS>("xPais", T::Texto, kServicoXPais),
    CampoIni<VS>("ExigibilidadeISS", T::Codigo, ProvedorEm<VS, PAR(ExigibilidadeISS), &S::ExigibilidadeISS>(), "1"),
    CampoIni<VS>("IdentifNaoExigibilidade", T::Texto, Em<VS, &S::IdentifNaoExigibilidade>()),
    CampoIni<VS>("MunicipioIncidencia", T::Inteiro, Em<VS, &S::MunicipioIncidencia>()),
    CampoIni<VS>("xMunicipioIncidencia", T::Texto, Em<VS, &S::xMunicipioIncidencia>()),
    CampoIni<VS>("NumeroProcesso", T::Texto, Em<VS, &S::NumeroProcesso>()),
    CampoIni<VS>("MunicipioPrestacaoServico", T::Texto, kMunPrestacaoServico),
    CampoIni<VS>("UFPrestacao", T::Texto, Em<VS, &S::UFPrestacao>()),
    CampoIni<VS>("ResponsavelRetencao", T::Codigo,
                 ProvedorEm<VS, PAR(ResponsavelRetencao), &S::ResponsavelRetencao>()),
    CampoIni<VS>("TipoLancamento", T::Codigo,
                 CodigoEm<VS, VozuNFSeXConversao::TipoLancamentoToStr, VozuNFSeXConversao::StrToTipoLancamento,
                          &S::TipoLancamento>(),
                 "P"),
    CampoIni<VS>("Operacao", T::Codigo,
                 CodigoEm<VS, VozuNFSeXConversao::OperacaoNFSeToStr, VozuNFSeXConversao::StrToOperacaoNFSe,
                          &S::Operacao>()),
    CampoIni<VS>("Tributacao", T::Codigo, ProvedorEm<VS, PAR(Tributacao), &S::Tributacao>()),
    CampoIni<VS>("ValorTotalRecebido", T::Numero, Em<VS, &S::ValorTotalRecebido>()),
    CampoIni<VS>("ValorCargaTributaria", T::Numero, Em<VS, &S::ValorCargaTributaria>()),
    CampoIni<VS>("PercentualCargaTributaria", T::Numero, Em<VS, &S::PercentualCargaTributaria>()),
    CampoIni<VS>("FonteCargaTributaria", T::Texto, Em<VS, &S::FonteCargaTributaria>()),
    CampoIni<VS>("CodigoNBS", T::Texto, Em<VS, &S::CodigoNBS>()),
    CampoIni<VS>("CodigoInterContr", T::Texto, Em<VS, &S::CodigoInterContr>()),
    CampoIni<VS>("xNBS", T::Texto, kServicoXNBS),
    CampoIni<VS>("CFPS", T::Texto, Em<VS, &S::CFPS>()),
    CampoIni<VS>("Bairro", T::Texto, Em<VS, &S::Endereco, &TEndereco::Bairro>()),
    CampoIni<VS>("CEP", T::Texto, Em<VS, &S::Endereco, &TEndereco::CEP>()),
    CampoIni<VS>("xMunicipio", T::Texto, Em<VS, &S::Endereco, &TEndereco::xMunicipio>()),
    CampoIni<VS>("Complemento", T::Texto, Em<VS, &S::Endereco, &TEndereco::Complemento>()),
    CampoIni<VS>("Logradouro", T::Texto, Em<VS, &S::Endereco, &TEndereco::Endereco>()),
    CampoIni<VS>("Numero", T::Texto, Em<VS, &S::Endereco, &TEndereco::Numero>()),
    CampoIni<VS>("UF", T::Texto, Em<VS, &S::Endereco, &TEndereco::UF>()),
    CampoIni<VS>("LocalPrestacao", T::Codigo,
                 CodigoEm<VS, VozuNFSeXConversao::LocalPrestacaoToStr, VozuNFSeXConversao::StrToLocalPrestacao,
                          &S::LocalPrestacao>(),
                 "1"),
    CampoIni<VS>("PrestadoEmViasPublicas", T::Booleano, Em<VS, &S::PrestadoEmViasPublicas>(), "1", miVazioEhPadrao),
    CampoIni<VS>("InfAdicional", T::Texto, Em<VS, &S::InfAdicional>()),
    CampoIni<VS>("xFormaPagamento", T::Texto, Em<VS, &S::xFormaPagamento>()),
    CampoIni<VS>("cClassTrib", T::Texto, Em<VS, &S::cClassTrib>()),
    CampoIni<VS>("INDOP", T::Texto, Em<VS, &S::INDOP>()),
    CampoIni<VS>("CodigoNCM", T::Texto, Em<VS, &S::CodigoNCM>()),
};

using VV = TVisaoIni<TValores>;
using Va = TValores;
constexpr TDescricaoCampo<VV> kValores[] = {
    CampoIni<VV>("ValorServicos", T::Numero, Em<VV, &Va::ValorServicos>()),
    CampoIni<VV>("ValorDeducoes", T::Numero, Em<VV, &Va::ValorDeducoes>()),
    CampoIni<VV>("AliquotaDeducoes", T::Numero, Em<VV, &Va::AliquotaDeducoes>()),
    CampoIni<VV>("JustificativaDeducao", T::Texto, Em<VV, &Va::JustificativaDeducao>()),
    CampoIni<VV>("BaseCalculoPISCOFINS", T::Numero, Em<VV, &Va::BaseCalculoPISCOFINS>()),
    CampoIni<VV>("ValorPis", T::Numero, Em<VV, &Va::ValorPis>()),
    CampoIni<VV>("AliquotaPis", T::Numero, Em<VV, &Va::AliquotaPis>()),
    CampoIni<VV>("RetidoPis", T::Codigo, ProvedorEm<VV, PAR(SimNao), &Va::RetidoPis>()),
    CampoIni<VV>("ValorCofins", T::Numero, Em<VV, &Va::ValorCofins>()),
    CampoIni<VV>("AliquotaCofins", T::Numero, Em<VV, &Va::AliquotaCofins>()),
    CampoIni<VV>("RetidoCofins", T::Codigo, ProvedorEm<VV, PAR(SimNao), &Va::RetidoCofins>()),
    CampoIni<VV>("ValorInss", T::Numero, Em<VV, &Va::ValorInss>()),
    CampoIni<VV>("AliquotaInss", T::Numero, Em<VV, &Va::AliquotaInss>()),
    CampoIni<VV>("RetidoInss", T::Codigo, ProvedorEm<VV, PAR(SimNao), &Va::RetidoInss>()),
    CampoIni<VV>("ValorIr", T::Numero, Em<VV, &Va::ValorIr>()),
    CampoIni<VV>("AliquotaIr", T::Numero, Em<VV, &Va::AliquotaIr>()),
    CampoIni<VV>("RetidoIr", T::Codigo, ProvedorEm<VV, PAR(SimNao), &Va::RetidoIr>()),
    CampoIni<VV>("ValorCsll", T::Numero, Em<VV, &Va::ValorCsll>()),
    CampoIni<VV>("AliquotaCsll", T::Numero, Em<VV, &Va::AliquotaCsll>()),
    CampoIni<VV>("RetidoCsll", T::Codigo, ProvedorEm<VV, PAR(SimNao), &Va::RetidoCsll>()),
    CampoIni<VV>("AliquotaCpp", T::Numero, Em<VV, &Va::AliquotaCpp>()),
    CampoIni<VV>("ValorCpp", T::Numero, Em<VV, &Va::ValorCpp>()),
    CampoIni<VV>("RetidoCpp", T::Codigo, ProvedorEm<VV, PAR(SimNao), &Va::RetidoCpp>()),
    CampoIni<VV>("ISSRetido", T::Codigo, ProvedorEm<VV, PAR(IssRetido), &Va::IssRetido>(), "0"),
    CampoIni<VV>("valorOutrasRetencoes", T::Numero, Em<VV, &Va::valorOutrasRetencoes>()),
    CampoIni<VV>("OutrasRetencoes", T::Numero, Em<VV, &Va::OutrasRetencoes>()),
    CampoIni<VV>("DescricaoOutrasRetencoes", T::Texto, Em<VV, &Va::DescricaoOutrasRetencoes>()),
    CampoIni<VV>("DescontoIncondicionado", T::Numero, Em<VV, &Va::DescontoIncondicionado>()),
    CampoIni<VV>("DescontoCondicionado", T::Numero, Em<VV, &Va::DescontoCondicionado>()),
    CampoIni<VV>("OutrosDescontos", T::Numero, Em<VV, &Va::OutrosDescontos>()),
    CampoIni<VV>("ValorRepasse", T::Numero, Em<VV, &Va::ValorRepasse>()),
    CampoIni<VV>("BaseCalculo", T::Numero, Em<VV, &Va::BaseCalculo>()),
    CampoIni<VV>("Aliquota", T::Numero, Em<VV, &Va::Aliquota>()),
    CampoIni<VV>("AliquotaSN", T::Numero, Em<VV, &Va::AliquotaSN>()),
    CampoIni<VV>("ValorIss", T::Numero, Em<VV, &Va::ValorIss>()),
    CampoIni<VV>("ValorIssRetido", T::Numero, Em<VV, &Va::ValorIssRetido>()),
    CampoIni<VV>("ValorLiquidoNfse", T::Numero, Em<VV, &Va::ValorLiquidoNfse>()),
    CampoIni<VV>("ValorTotalNotaFiscal", T::Numero, Em<VV, &Va::ValorTotalNotaFiscal>()),
    CampoIni<VV>("ValorTotalTributos", T::Numero, Em<VV, &Va::ValorTotalTributos>()),
    CampoIni<VV>("IrrfIndenizacao", T::Numero, Em<VV, &Va::IrrfIndenizacao>()),
    CampoIni<VV>("RetencoesFederais", T::Numero, Em<VV, &Va::RetencoesFederais>()),
    CampoIni<VV>("ValorRecebido", T::Numero, Em<VV, &Va::ValorRecebido>()),
    CampoIni<VV>("totalAproxTrib", T::Numero, Em<VV, &Va::totalAproxTrib>()),
    CampoIni<VV>("dsImpostos", T::Texto, Em<VV, &Va::dsImpostos>()),
    CampoIni<VV>("ValorIPI", T::Numero, Em<VV, &Va::ValorIPI>()),
    CampoIni<VV>("ValorInicialCobrado", T::Numero, Em<VV, &Va::ValorInicialCobrado>()),
    CampoIni<VV>("ValorFinalCobrado", T::Numero, Em<VV, &Va::ValorFinalCobrado>()),
    CampoIni<VV>("CSTPis", T::Codigo,
                 CodigoEm<VV, VozuNFSeXConversao::CSTPisToStr, VozuNFSeXConversao::StrToCSTPis, &Va::CSTPis>()),
    CampoIni<VV>("tpRetPisCofins", T::Codigo,
                 CodigoEm<VV, VozuNFSeXConversao::tpRetPisCofinsToStr, VozuNFSeXConversao::StrTotpRetPisCofins,
                          &Va::tpRetPisCofins>()),
};

// ======== routines ========

bool TemRua(const TEndereco& e) { return !e.Endereco.empty(); }

void GerarEnderecoServico(TEscritaIniNFSe& e, int n, const TEndereco& endereco) {
  const std::string secao = SecaoNumerada("EnderecoServico", n, 3);
  e.DocumentarIndice("EnderecoServico", 999);
  if (!TemRua(endereco) && !e.GerarTodasSecoes) return;
  GravarCamposIni(*e.ini, secao, Visao(endereco, e.prov, e.Quebra()), Tabela<VE>(kEnderecoServico));
  e.PularLinha(secao);
}

// The one item the note's service stands for when it has no items.
void ItemDaNota(const TNFSe& nota, TItemServicoCollectionItem& i) {
  const TDadosServico& s = nota.Servico;
  const TValores& v = s.Valores;
  i.Descricao = s.Discriminacao.empty() ? s.Descricao : s.Discriminacao;
  i.ItemListaServico = s.ItemListaServico;
  i.xItemListaServico = s.xItemListaServico;
  i.CodigoCnae = s.CodigoCnae;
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
  i.ValorRecebido = v.ValorRecebido > 0 ? v.ValorRecebido : v.ValorTotalRecebido;
  i.ValorTotal = v.ValorServicos;
  i.CodMunPrestacao = !s.MunicipioPrestacaoServico.empty() ? s.MunicipioPrestacaoServico : s.CodigoMunicipio;
  i.CodigoPais = s.CodigoPais;
  i.CodigoTributacaoMunicipio = s.CodigoTributacaoMunicipio;
  i.CodigoNBS = s.CodigoNBS;
  i.CodigoInterContr = s.CodigoInterContr;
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
  i.OutrasRetencoes = v.valorOutrasRetencoes != 0 ? v.valorOutrasRetencoes : v.OutrasRetencoes;
  i.DescricaoOutrasRetencoes = v.DescricaoOutrasRetencoes;
  i.OutrosDescontos = v.OutrosDescontos;
  i.ValorRepasse = v.ValorRepasse;
  i.AliquotaSN = v.AliquotaSN;
  i.ValorLiquidoNfse = v.ValorLiquidoNfse != 0 ? v.ValorLiquidoNfse : v.ValorTotalNotaFiscal;
  i.IrrfIndenizacao = v.IrrfIndenizacao;
  i.RetencoesFederais = v.RetencoesFederais;
  i.ValorIPI = v.ValorIPI;
  i.ValorInicialCobrado = v.ValorInicialCobrado;
  i.ValorFinalCobrado = v.ValorFinalCobrado;
}

// A numbered list read until its end-test key is empty, missing or "FIM".
bool FimDaLista(const TCustomIniFile& ini, const std::string& secao, std::string_view chave, bool vazioEncerra) {
  const std::string valor = ini.ReadString(secao, chave, "FIM");
  return valor == "FIM" || (vazioEncerra && valor.empty());
}

}  // namespace

void GerarIniItens(TEscritaIniNFSe& e, const TNFSe& nota) {
  const TDadosServico& s = nota.Servico;
  e.DocumentarIndice("Itens", 999);
  if (s.ItemServico.Count() == 0) {
    TItemServicoCollectionItem item;
    ItemDaNota(nota, item);
    const std::string secao = SecaoNumerada("Itens", 1, 3);
    GravarCamposIni(*e.ini, secao, Visao(item, e.prov, e.Quebra(), &s), Tabela<VI>(kItem));
    // The note-level item says these plainly, and leaves out what it lacks.
    e.ini->WriteString(secao, "Tributavel", "1");
    e.ini->WriteString(secao, "TribMunPrestador", "1");
    if (!(s.Valores.ValorRecebido > 0) && !(s.Valores.ValorTotalRecebido > 0)) e.ini->DeleteKey(secao, "ValorRecebido");
    if (item.CodMunPrestacao.empty()) e.ini->DeleteKey(secao, "CodMunPrestacao");
    e.PularLinha(secao);
    GerarEnderecoServico(e, 1, TEndereco());
    return;
  }
  for (int n = 1; n <= s.ItemServico.Count(); ++n) {
    const TItemServicoCollectionItem& item = *s.ItemServico[n - 1];
    const std::string secao = SecaoNumerada("Itens", n, 3);
    GravarCamposIni(*e.ini, secao, Visao(item, e.prov, e.Quebra(), &s), Tabela<VI>(kItem));
    e.PularLinha(secao);
    GerarEnderecoServico(e, n, item.Endereco);
  }
}

void GerarIniDocumentosDeducao(TEscritaIniNFSe& e, const TNFSe& nota) {
  const TDocDeducaoCollection& docs = nota.Servico.Valores.DocDeducao;
  e.DocumentarIndice("DocumentosDeducaoReducao", 1000);
  for (int n = 1; n <= docs.Count(); ++n) {
    const TDocDeducaoCollectionItem& doc = *docs[n - 1];
    const std::string secao = SecaoNumerada("DocumentosDeducaoReducao", n, 4);
    GravarCamposIni(*e.ini, secao, Visao(doc, e.prov, e.Quebra()), Tabela<VDoc>(kDocDeducao));
    e.PularLinha(secao);
    e.DocumentarIndice("Fornecedor", 1000);
    if (doc.fornec.Identificacao.CNPJCPF.empty() && !e.GerarTodasSecoes) continue;
    const std::string fornecedor = SecaoNumerada("Fornecedor", n, 4);
    GravarCamposIni(*e.ini, fornecedor, Visao(doc.fornec, e.prov, e.Quebra()), Tabela<VF>(kFornecedor));
    e.PularLinha(fornecedor);
  }
}

void GerarIniTributacao(TEscritaIniNFSe& e, const TNFSe& nota) {
  const TValores& v = nota.Servico.Valores;
  e.DocumentarSecao("tribMun", "de Tributação Municipal.");
  const TtribMun& m = v.tribMun;
  if (m.pAliq > 0 || m.pRedBCBM > 0 || m.vRedBCBM > 0 || m.cPaisResult >= 1 || e.GerarTodasSecoes) {
    GravarCamposIni(*e.ini, "tribMun", Visao(m, e.prov, e.Quebra()), Tabela<VM>(kTribMun));
    e.PularLinha("tribMun");
  }
  e.DocumentarSecao("tribFederal", "de Tributação Federal.");
  const TtribFed& f = v.tribFed;
  if (f.pAliqPis > 0 || f.pAliqCofins > 0 || f.vRetIRRF > 0 || f.vRetCP > 0 || e.GerarTodasSecoes) {
    GravarCamposIni(*e.ini, "tribFederal", Visao(f, e.prov, e.Quebra()), Tabela<VFe>(kTribFederal));
    e.PularLinha("tribFederal");
  }
  GravarCamposIni(*e.ini, "totTrib", Visao(v.totTrib, e.prov, e.Quebra()), Tabela<VT>(kTotTrib));
  e.PularLinha("totTrib");
}

void GerarIniDeducoes(TEscritaIniNFSe& e, const TNFSe& nota) {
  const TDeducaoCollection& lista = nota.Servico.Deducao;
  e.DocumentarIndice("Deducoes", 999);
  for (int n = 1; n <= lista.Count(); ++n) {
    const std::string secao = SecaoNumerada("Deducoes", n, 3);
    GravarCamposIni(*e.ini, secao, Visao(*lista[n - 1], e.prov, e.Quebra()), Tabela<VDe>(kDeducao));
    e.PularLinha(secao);
  }
}

void GerarIniImpostos(TEscritaIniNFSe& e, const TNFSe& nota) {
  const TImpostoCollection& lista = nota.Servico.Imposto;
  e.DocumentarIndice("Impostos", 999);
  for (int n = 1; n <= lista.Count(); ++n) {
    const std::string secao = SecaoNumerada("Impostos", n, 3);
    GravarCamposIni(*e.ini, secao, Visao(*lista[n - 1], e.prov, e.Quebra()), Tabela<VIm>(kImposto));
    e.PularLinha(secao);
  }
}

void LerIniServico(TLeituraIniNFSe& l, TNFSe& nota) {
  if (!l.ini->SectionExists("Servico")) return;
  const std::string quebra = l.Quebra();
  VS v{&nota.Servico, l.prov, quebra, &nota};
  LerCamposIni(*l.ini, "Servico", v, Tabela<VS>(kServico));
}

void LerIniDeducoes(TLeituraIniNFSe& l, TNFSe& nota) {
  const std::string quebra = l.Quebra();
  for (int n = 1;; ++n) {
    const std::string secao = SecaoNumerada("Deducoes", n, 3);
    if (FimDaLista(*l.ini, secao, "ValorDeduzir", true)) return;
    VDe v{nota.Servico.Deducao.New(), l.prov, quebra};
    LerCamposIni(*l.ini, secao, v, Tabela<VDe>(kDeducao));
  }
}

void LerIniImpostos(TLeituraIniNFSe& l, TNFSe& nota) {
  const std::string quebra = l.Quebra();
  for (int n = 1;; ++n) {
    const std::string secao = SecaoNumerada("Impostos", n, 3);
    if (FimDaLista(*l.ini, secao, "Valor", true)) return;
    VIm v{nota.Servico.Imposto.New(), l.prov, quebra};
    LerCamposIni(*l.ini, secao, v, Tabela<VIm>(kImposto));
  }
}

void LerIniItens(TLeituraIniNFSe& l, TNFSe& nota) {
  const std::string quebra = l.Quebra();
  for (int n = 1;; ++n) {
    const std::string secao = SecaoNumerada("Itens", n, 3);
    if (FimDaLista(*l.ini, secao, "Descricao", false)) return;
    TItemServicoCollectionItem* item = nota.Servico.ItemServico.New();
    VI v{item, l.prov, quebra, &nota.Servico};
    LerCamposIni(*l.ini, secao, v, Tabela<VI>(kItem));
    const std::string deducao = SecaoNumerada("Deducoes", n, 3);
    if (l.ini->SectionExists(deducao)) {
      VD d{&item->DadosDeducao, l.prov, quebra};
      LerCamposIni(*l.ini, deducao, d, Tabela<VD>(kDadosDeducao));
    }
  }
}

void LerIniValores(TLeituraIniNFSe& l, TNFSe& nota) {
  if (!l.ini->SectionExists("Valores")) return;
  TValores& valores = nota.Servico.Valores;
  const std::string quebra = l.Quebra();
  VV v{&valores, l.prov, quebra};
  LerCamposIni(*l.ini, "Valores", v, Tabela<VV>(kValores));
  if (valores.ValorTotalNotaFiscal == 0)
    valores.ValorTotalNotaFiscal =
        valores.ValorServicos - valores.DescontoCondicionado - valores.DescontoIncondicionado;
}

void LerIniTribFederal(TLeituraIniNFSe& l, TNFSe& nota) {
  if (!l.ini->SectionExists("tribFederal")) return;
  TValores& valores = nota.Servico.Valores;
  const std::string quebra = l.Quebra();
  VFe v{&valores.tribFed, l.prov, quebra};
  LerCamposIni(*l.ini, "tribFederal", v, Tabela<VFe>(kTribFederal));
  bool ok = false;
  valores.CSTPis = VozuNFSeXConversao::StrToCSTPis(ok, l.ini->ReadString("tribFederal", "CST", ""));
  // The federal base is the PIS/COFINS base; the ISS base stays as it was.
  valores.BaseCalculoPISCOFINS = valores.tribFed.vBCPisCofins;
  valores.AliquotaPis = valores.tribFed.pAliqPis;
  valores.AliquotaCofins = valores.tribFed.pAliqCofins;
}

void LerIniTotTrib(TLeituraIniNFSe& l, TNFSe& nota) {
  if (!l.ini->SectionExists("totTrib")) return;
  const std::string quebra = l.Quebra();
  VT v{&nota.Servico.Valores.totTrib, l.prov, quebra};
  LerCamposIni(*l.ini, "totTrib", v, Tabela<VT>(kTotTrib));
}

}  // namespace vero::documents::nfse
