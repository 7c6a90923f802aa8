// Identification, cancellation, substitution and the parties of the note.

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using P = IVozuNFSeXProvider;
using N = TNFSe;
using V = TGrupoIni<TNFSe>;

// Direction marks for the tables below. One table serves both the writer and the reader, so a row
// without a mark works both ways, while this one keeps the row away from the reader. That lets two
// rows share a member, one per direction, under different keys or defaults.
constexpr uint8_t kSoGravar = miSoEscrita;
// Counterpart for rows the writer must skip. Such rows still take a place in the array, so they
// count when an explanation refers to a row by its index.
constexpr uint8_t kSoLer = miSoLeitura;
// Concerns reading only, and is joined to kSoLer with a bitwise or in the DataEmissao and
// DataFatoGerador rows, so the marks have to stay separate bits.
constexpr uint8_t kSeNaoVazio = miLerSoNaoVazio;

// Shared by the Prestador and Tomador explanations. It is text for whoever reads the INI and
// drives no conversion: the codes themselves come from the provider's TipoPessoaToStr and
// StrToTipoPessoa.
constexpr std::string_view kTipoPessoa =
    "1=PF Nao Identificada; 2=PF; 3=PJ do Municipio; 4=PJ fora Municipio; 5=PJ fora Pais";

// ---- IdentificacaoNFSe ----

constexpr TCampoIniNFSe<N> kTipoXML[] = {
    CampoIni<V>("TipoXML", TTipoIni::Texto,
                {[](const V& v) { return TVariant(v.Grupo->tpXML == TtpXML::txmlRPS ? "RPS" : "NFSE"); }, nullptr}),
};
// The leading 0 is the index of the row the text belongs to, here the single row of kTipoXML.
constexpr TExplicacaoIni kExplicaTipoXML[] = {{0, 1, "RPS ou DPS = Recibo ou Declaração; NFSE = Nota Fiscal"}};

// Rows taken from infNFSe are marked for writing only, so reading a file leaves the national part
// of the note as it was. "Id" and "ID" are two separate rows: the first is written from
// infNFSe.Id, the second is read into InfID.ID. Rows ending in a lambda are written only when it
// holds, so an empty CodigoVerificacao or NfseSubstituida leaves no key behind. A third text such
// as "N" for TipoEmissao is the value used when the key is absent.
constexpr TCampoIniNFSe<N> kIdentificacaoNFSe[] = {
    IniTexto<&N::Numero>("Numero"),
    IniTexto<&N::NumeroLote>("NumeroLote"),
    IniCodigo<&StatusNFSeToStr, &StrToStatusNFSe, &N::SituacaoNfse>("StatusNFSe"),
    IniTexto<&N::CodigoVerificacao>("CodigoVerificacao", 0, {},
                                    [](const V& v) { return !v.Grupo->CodigoVerificacao.empty(); }),
    IniTexto<&N::infNFSe, &TinfNFSe::Id>("Id", kSoGravar),
    IniTexto<&N::InfID, &TInfID::ID>("ID", kSoLer),
    IniTexto<&N::infNFSe, &TinfNFSe::xLocEmi>("xLocEmi", kSoGravar),
    IniTexto<&N::infNFSe, &TinfNFSe::xLocPrestacao>("xLocPrestacao", kSoGravar),
    IniTexto<&N::infNFSe, &TinfNFSe::nNFSe>("nNFSe", kSoGravar),
    IniInteiro<&N::infNFSe, &TinfNFSe::cLocIncid>("cLocIncid", kSoGravar),
    IniTexto<&N::infNFSe, &TinfNFSe::xLocIncid>("xLocIncid", kSoGravar),
    IniTexto<&N::infNFSe, &TinfNFSe::xTribNac>("xTribNac", kSoGravar),
    IniTexto<&N::infNFSe, &TinfNFSe::xTribMun>("xTribMun", kSoGravar),
    IniTexto<&N::infNFSe, &TinfNFSe::xNBS>("xNBS", kSoGravar),
    IniTexto<&N::infNFSe, &TinfNFSe::verAplic>("verAplic", kSoGravar),
    IniCodigo<&ambGerToStr, &StrToambGer, &N::infNFSe, &TinfNFSe::ambGer>("ambGer", {}, kSoGravar),
    IniCodigo<&tpEmisToStr, &StrTotpEmis, &N::infNFSe, &TinfNFSe::tpEmis>("tpEmis", {}, kSoGravar),
    IniCodigo<&procEmiToStr, &StrToprocEmi, &N::infNFSe, &TinfNFSe::procEmi>("procEmi", {}, kSoGravar),
    IniInteiro<&N::infNFSe, &TinfNFSe::cStat>("cStat", kSoGravar),
    IniDataHora<&N::infNFSe, &TinfNFSe::dhProc>("dhProc", kSoGravar),
    IniTexto<&N::infNFSe, &TinfNFSe::nDFSe>("nDFSe", kSoGravar),
    IniTexto<&N::NfseSubstituida>("NfseSubstituida", 0, {},
                                  [](const V& v) { return !v.Grupo->NfseSubstituida.empty(); }),
    IniTexto<&N::NfseSubstituidora>("NfseSubstituidora", 0, {},
                                    [](const V& v) { return !v.Grupo->NfseSubstituidora.empty(); }),
    IniDecimal<&N::ValorCredito>("ValorCredito"),
    IniTexto<&N::ChaveAcesso>("ChaveAcesso"),
    IniTexto<&N::Link>("Link"),
    IniTexto<&N::DescricaoCodigoTributacaoMunicipio>("DescricaoCodigoTributacaoMunicipio"),
    IniTexto<&N::refNF>("refNF"),
    IniCodigo<&TipoEmissaoToStr, &StrToTipoEmissao, &N::TipoEmissao>("TipoEmissao", "N"),
    IniCodigo<&EmpreitadaGlobalToStr, &StrToEmpreitadaGlobal, &N::EmpreitadaGlobal>("EmpreitadaGlobal", "2"),
    IniTexto<&N::ModeloNFSe>("ModeloNFSe"),
    IniCodigo<&CanhotoToStr, &StrToCanhoto, &N::Canhoto>("Canhoto", "0"),
    IniTexto<&N::Assinatura>("Assinatura", 0, {}, [](const V& v) { return TemConteudo(v.Grupo->Assinatura); }),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::Transacao>("Transacao", "1"),
};

// ---- Emitente, ValoresNFSe (NFS-e form, written only) ----

using E = TinfNFSe;
// Each row reaches through infNFSe.emit, the issuer as the NFS-e itself reports it, which is
// separate from the Prestador group filled from its own section. The rows carry no direction mark;
// they stay one-way because the reader methods here do not use this table.
constexpr TCampoIniNFSe<N> kEmitente[] = {
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Identificacao, &TIdentificacao::CNPJCPF>("CNPJCPF"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Identificacao, &TIdentificacao::InscricaoMunicipal>(
        "InscricaoMunicipal"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::NomeFantasia>("NomeFantasia"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Endereco, &TEndereco::Endereco>("Logradouro"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Endereco, &TEndereco::Numero>("Numero"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Endereco, &TEndereco::Complemento>("Complemento"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Endereco, &TEndereco::Bairro>("Bairro"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Endereco, &TEndereco::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Endereco, &TEndereco::CEP>("CEP"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Endereco, &TEndereco::xMunicipio>("xMunicipio"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Endereco, &TEndereco::UF>("UF"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Contato, &TContato::Telefone>("Telefone"),
    IniTexto<&N::infNFSe, &E::emit, &TDadosPessoa::Contato, &TContato::Email>("Email"),
};

// The national values of the NFS-e (vBC, pAliqAplic, vISSQN, vLiq) are the
// group's base, rate, ISS and net value.
constexpr TCampoIniNFSe<N> kValoresNFSe[] = {
    IniDecimal<&N::ValoresNfse, &TValoresNfse::BaseCalculo>("BaseCalculo"),
    IniDecimal<&N::ValoresNfse, &TValoresNfse::Aliquota>("Aliquota"),
    IniDecimal<&N::ValoresNfse, &TValoresNfse::ValorLiquidoNfse>("ValorLiquidoNfse"),
    IniDecimal<&N::ValoresNfse, &TValoresNfse::ValorIss>("ValorIss"),
    IniDecimal<&N::infNFSe, &E::valores, &TValoresNfse::vCalcDR>("vCalcDR", kSoGravar),
    IniTexto<&N::infNFSe, &E::valores, &TValoresNfse::tpBM>("tpBM", kSoGravar),
    IniDecimal<&N::infNFSe, &E::valores, &TValoresNfse::vCalcBM>("vCalcBM", kSoGravar),
    IniDecimal<&N::infNFSe, &E::valores, &TValoresNfse::BaseCalculo>("vBC", kSoGravar),
    IniDecimal<&N::infNFSe, &E::valores, &TValoresNfse::Aliquota>("pAliqAplic", kSoGravar),
    IniDecimal<&N::infNFSe, &E::valores, &TValoresNfse::ValorIss>("vISSQN", kSoGravar),
    IniDecimal<&N::infNFSe, &E::valores, &TValoresNfse::vTotalRet>("vTotalRet", kSoGravar),
    IniDecimal<&N::infNFSe, &E::valores, &TValoresNfse::ValorLiquidoNfse>("vLiq", kSoGravar),
    IniTexto<&N::OutrasInformacoes>("xOutInf", kSoGravar),
};

// ---- NFSeCancelamento ----

using C = TConfirmacaoCancelamento;
using IdN = TIdentificacaoNfse;
// The first three rows sit on the note itself, the others inside NfseCancelamento.
// CodigoCancelamento and CodCancel are therefore different members with different keys, and
// setting one does not fill the other. Sucesso counts as "1" when a file has the section but not
// that key.
constexpr TCampoIniNFSe<N> kNFSeCancelamento[] = {
    IniTexto<&N::MotivoCancelamento>("MotivoCancelamento"),
    IniTexto<&N::JustificativaCancelamento>("JustificativaCancelamento"),
    IniTexto<&N::CodigoCancelamento>("CodigoCancelamento"),
    IniTexto<&N::NfseCancelamento, &C::Pedido, &TPedidoCancelamento::IdentificacaoNfse, &IdN::NumeroNFSe>(
        "NumeroNFSe"),
    IniTexto<&N::NfseCancelamento, &C::Pedido, &TPedidoCancelamento::IdentificacaoNfse, &IdN::CNPJ>("CNPJ"),
    IniTexto<&N::NfseCancelamento, &C::Pedido, &TPedidoCancelamento::IdentificacaoNfse, &IdN::InscricaoMunicipal>(
        "InscricaoMunicipal"),
    IniTexto<&N::NfseCancelamento, &C::Pedido, &TPedidoCancelamento::IdentificacaoNfse, &IdN::CodigoMunicipio>(
        "CodigoMunicipio"),
    IniTexto<&N::NfseCancelamento, &C::Pedido, &TPedidoCancelamento::CodCancel>("CodCancel"),
    IniBooleano<&N::NfseCancelamento, &C::Sucesso>("Sucesso", "1"),
    IniDataHoraRegional<&N::NfseCancelamento, &C::DataHora>("DataHora"),
};

// ---- IdentificacaoRps ----

using R = TIdentificacaoRps;
// Row order matters for reading: DataEmissao has to be in the note before the DataEmissaoRPS row
// runs. For that reason the DataEmissao key has two rows, an early one for the reader and a last
// one for the writer, and merging them would break either the fallback or the written order.
// Numero and Serie become "0" when missing. DataFatoGerador, PercentualCargaTributaria and
// ValorCargaTributaria are accepted from a file but not written here.
constexpr TCampoIniNFSe<N> kIdentificacaoRps[] = {
    IniTexto<&N::IdentificacaoRps, &R::Numero>("Numero", 0, "0"),
    IniTexto<&N::IdentificacaoRps, &R::Serie>("Serie", 0, "0"),
    // Read before DataEmissaoRPS, which falls back to it.
    IniData<&N::DataEmissao>("DataEmissao", kSoLer | kSeNaoVazio),
    CampoIni<V>("DataEmissaoRPS", TTipoIni::DataHora,
                {[](const V& v) { return TVariant::DataHora(v.Grupo->DataEmissaoRps); },
                 [](V& v, const TVariant& x) {
                   // Day 0 stands for "no date" here, the same convention the written-only
                   // conditions use when they test a date with > 0.
                   const vero::rtl::TDateTime d = x.AsDateTime();
                   // With DataEmissao read as 5 March and no usable DataEmissaoRPS, d is 0 and the
                   // RPS date becomes 5 March. With both given, the RPS keeps its own date. If
                   // neither is there, it takes whatever DataEmissao the note already held.
                   v.Grupo->DataEmissaoRps = d != 0 ? d : v.Grupo->DataEmissao;
                 }}),
    IniDataHora<&N::Competencia>("Competencia", kSeNaoVazio),
    IniTexto<&N::verAplic>("verAplic", 0, "VozuNFSeX-1.00"),
    // Read back as well: the national DPS needs all three.
    IniCodigo<&tpEmitToStr, &StrTotpEmit, &N::tpEmit>("tpEmit", {}, kSeNaoVazio),
    IniCodigo<&cMotivoEmisTIToStr, &StrTocMotivoEmisTI, &N::cMotivoEmisTI>("cMotivoEmisTI", {}, kSeNaoVazio),
    IniTexto<&N::cLocEmi>("cLocEmi"),
    IniProvedor<&P::SituacaoTribToStr, &P::StrToSituacaoTrib, &N::SituacaoTrib>("SituacaoTrib", "tp"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::Producao>("Producao", "1"),
    IniProvedor<&P::StatusRPSToStr, &P::StrToStatusRPS, &N::StatusRps>("Status", "1"),
    IniMarcador<&N::OutrasInformacoes>("OutrasInformacoes"),
    // Set only when the key is there and is not "FIM".
    CampoIni<V>("TipoTributacaoRps", TTipoIni::Codigo,
                {[](const V& v) { return TVariant(v.Provedor().TipoTributacaoRPSToStr(v.Grupo->TipoTributacaoRPS)); },
                 [](V& v, const TVariant& x) {
                   // The default of this row, given after the two lambdas, is "FIM", so a missing
                   // key arrives here as that text.
                   const std::string s = x.AsString();
                   // Leaving early keeps the TipoTributacaoRPS the note already had. Changing the
                   // marker here means changing the row's default as well, or a missing key would
                   // go to the converter as if it were a code.
                   if (s == "FIM") return;
                   bool ok = false;
                   // The codes belong to the provider, so the conversion goes through the same
                   // provider interface that the writing lambda uses, not through a common
                   // function.
                   v.Grupo->TipoTributacaoRPS = v.Provedor().StrToTipoTributacaoRPS(ok, s);
                 }},
                "FIM"),
    IniTexto<&N::TipoRecolhimento>("TipoRecolhimento"),
    IniTexto<&N::SeriePrestacao>("SeriePrestacao"),
    IniTexto<&N::IdentificacaoRemessa>("IdentificacaoRemessa"),
    IniProvedor<&P::TipoRPSToStr, &P::StrToTipoRPS, &N::IdentificacaoRps, &R::Tipo>("Tipo", "1"),
    IniDataOuHoje<&N::Vencimento>("Vencimento", kSeNaoVazio),
    IniDataOuHoje<&N::DataPagamento>("DataPagamento", kSeNaoVazio),
    IniDataHoraOuAgora<&N::dhRecebimento>("dhRecebimento", kSeNaoVazio),
    IniCodigo<&NaturezaOperacaoToStr, &StrToNaturezaOperacao, &N::NaturezaOperacao>("NaturezaOperacao", "0"),
    IniDecimal<&N::PercentualCargaTributariaMunicipal>("PercentualCargaTributariaMunicipal"),
    IniDecimal<&N::ValorCargaTributariaMunicipal>("ValorCargaTributariaMunicipal"),
    IniDecimal<&N::PercentualCargaTributariaEstadual>("PercentualCargaTributariaEstadual"),
    IniDecimal<&N::ValorCargaTributariaEstadual>("ValorCargaTributariaEstadual"),
    IniCodigo<&RegRecToStr, &StrToRegRec, &N::RegRec>("RegRec"),
    IniCodigo<&FrmRecToStr, &StrToFrmRec, &N::FrmRec>("FrmRec"),
    IniTexto<&N::InformacoesComplementares>("InformacoesComplementares"),
    IniInteiro<&N::Situacao>("Situacao"),
    IniTexto<&N::EqptoRecibo>("EqptoRecibo"),
    IniTexto<&N::SiglaUF>("SiglaUF"),
    IniInteiro<&N::TipoNota>("TipoNota"),
    IniInteiro<&N::EspecieDocumento>("EspecieDocumento"),
    IniInteiro<&N::SerieTalonario>("SerieTalonario"),
    IniInteiro<&N::FormaPagamento>("FormaPagamento"),
    IniInteiro<&N::NumeroParcelas>("NumeroParcelas"),
    IniInteiro<&N::id_sis_legado>("id_sis_legado"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::DeducaoMateriais>("DeducaoMateriais"),
    IniData<&N::DataFatoGerador>("DataFatoGerador", kSoLer | kSeNaoVazio),
    IniDecimal<&N::PercentualCargaTributaria>("PercentualCargaTributaria", kSoLer),
    IniDecimal<&N::ValorCargaTributaria>("ValorCargaTributaria", kSoLer),
    // The issue time, which the reader reads above: without it a note would
    // come back issued on day 0.
    IniDataHora<&N::DataEmissao>("DataEmissao", kSoGravar, [](const V& v) { return v.Grupo->DataEmissao > 0; }),
};

// ---- NFSeSubstituicao, RpsSubstituido ----

constexpr TCampoIniNFSe<N> kNFSeSubstituicao[] = {
    IniTexto<&N::subst, &TSubstituicao::chSubstda>("chSubstda"),
    IniCodigo<&cMotivoToStr, &StrTocMotivo, &N::subst, &TSubstituicao::cMotivo>("cMotivo"),
    IniTexto<&N::subst, &TSubstituicao::xMotivo>("xMotivo"),
};

// Same type as IdentificacaoRps, but Numero and Serie have no "0" default. With one, a section
// lacking Numero would be read as number "0", and sRpsSubstituido, which tests for a non-empty
// Numero, would then write a substituted RPS that was never given.
constexpr TCampoIniNFSe<N> kRpsSubstituido[] = {
    IniTexto<&N::RpsSubstituido, &R::Numero>("Numero"),
    IniTexto<&N::RpsSubstituido, &R::Serie>("Serie"),
    IniProvedor<&P::TipoRPSToStr, &P::StrToTipoRPS, &N::RpsSubstituido, &R::Tipo>("Tipo", "1"),
};

// ---- Prestador ----

using Pr = TDadosPrestador;
using Id = TIdentificacao;
using En = TEndereco;
using Co = TContato;
// Two members have a pair of rows because the accepted keys differ from the written one. In
// "CNPJ|CNPJCPF" the names are tried from left to right: a file with only CNPJCPF=123 still gives
// 123. "Regime|RegimeEspTrib" works alike, with "0" when neither is present. Several rows, such as
// OptanteSN and IncentivadorCultural, fill the note rather than its Prestador group.
// kExplicaPrestador points to opSimpNac as row 25, counted from 0 with the read-only rows
// included, so adding or removing a row above it means changing that number.
constexpr TCampoIniNFSe<N> kPrestador[] = {
    IniProvedor<&P::TipoPessoaToStr, &P::StrToTipoPessoa, &N::Prestador, &Pr::IdentificacaoPrestador,
                &Id::TipoPessoa>("TipoPessoa"),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::CNPJCPF>("CNPJCPF", kSoGravar),
    // The reader's key first, then the writer's, so a text of ours reads back.
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::CNPJCPF>("CNPJ|CNPJCPF", kSoLer),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::InscricaoEstadual>("InscricaoEstadual"),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::NIF>("NIF"),
    IniCodigo<&NaoNIFToStr, &StrToNaoNIF, &N::Prestador, &Pr::IdentificacaoPrestador, &Id::cNaoNIF>("cNaoNIF", "0"),
    IniTexto<&N::Prestador, &Pr::IdentificacaoPrestador, &Id::CAEPF>("CAEPF"),
    IniTexto<&N::Prestador, &Pr::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Prestador, &Pr::NomeFantasia>("NomeFantasia"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::TipoLogradouro>("TipoLogradouro"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::CEP>("CEP"),
    IniInteiro<&N::Prestador, &Pr::Endereco, &En::CodigoPais>("CodigoPais"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::xPais>("xPais"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::xMunicipio>("xMunicipio"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::UF>("UF"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Numero>("Numero"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Complemento>("Complemento"),
    IniTexto<&N::Prestador, &Pr::Endereco, &En::Bairro>("Bairro"),
    IniTexto<&N::Prestador, &Pr::Contato, &Co::DDD>("DDD"),
    IniTexto<&N::Prestador, &Pr::Contato, &Co::Telefone>("Telefone"),
    IniTexto<&N::Prestador, &Pr::Contato, &Co::Email>("Email"),
    IniTexto<&N::Prestador, &Pr::Contato, &Co::xSite>("xSite"),
    IniCodigo<&OptanteSNToStr, &StrToOptanteSN, &N::OptanteSN>("opSimpNac", "2"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::OptanteSimplesNacional>("OptanteSN", "1"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::OptanteMEISimei>("OptanteMEISimei"),
    IniCodigo<&RegimeApuracaoSNToStr, &StrToRegimeApuracaoSN, &N::RegimeApuracaoSN>("RegimeApuracaoSN", {},
                                                                                     kSeNaoVazio),
    IniProvedor<&P::RegimeEspecialTributacaoToStr, &P::StrToRegimeEspecialTributacao,
                &N::RegimeEspecialTributacao>("RegimeEspTrib", {}, kSoGravar),
    IniProvedor<&P::RegimeEspecialTributacaoToStr, &P::StrToRegimeEspecialTributacao,
                &N::RegimeEspecialTributacao>("Regime|RegimeEspTrib", "0", kSoLer),
    IniDataHoraRegional<&N::DataOptanteSimplesNacional>(
        "DataOptanteSimplesNacional", 0, [](const V& v) { return v.Grupo->DataOptanteSimplesNacional > 0; }),
    IniTexto<&N::Prestador, &Pr::crc>("crc"),
    IniTexto<&N::Prestador, &Pr::crc_estado>("crc_estado"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::IncentivadorCultural>("IncentivadorCultural", "1"),
    IniTexto<&N::Prestador, &Pr::Anexo>("Anexo", 0, {}, [](const V& v) { return !v.Grupo->Prestador.Anexo.empty(); }),
    IniDecimal<&N::Prestador, &Pr::ValorReceitaBruta>(
        "ValorReceitaBruta", 0, [](const V& v) { return v.Grupo->Prestador.ValorReceitaBruta > 0; }),
    IniData<&N::Prestador, &Pr::DataInicioAtividade>(
        "DataInicioAtividade", 0, [](const V& v) { return v.Grupo->Prestador.DataInicioAtividade > 0; }),
};
// Before "TipoPessoa" and before "opSimpNac".
constexpr TExplicacaoIni kExplicaPrestador[] = {
    {0, 1, kTipoPessoa},
    {25, 2, "1=Nao Optante; 2=OptanteMEI; 3 =Optante MEEPP"},
};

// ---- Tomador ----

using T = TDadosTomador;
// TipoPessoa is written under its own name but read from "Tipo" first and "TipoPessoa" second,
// with "1" when both are missing. The written row has to stay first, since kExplicaTomador refers
// to index 0. TomadorExterior and AtualizaTomador have different defaults, "2" and "1", so a file
// that omits both does not give them the same answer.
constexpr TCampoIniNFSe<N> kTomador[] = {
    IniProvedor<&P::TipoPessoaToStr, &P::StrToTipoPessoa, &N::Tomador, &T::IdentificacaoTomador, &Id::TipoPessoa>(
        "TipoPessoa", {}, kSoGravar),
    IniProvedor<&P::TipoPessoaToStr, &P::StrToTipoPessoa, &N::Tomador, &T::IdentificacaoTomador, &Id::TipoPessoa>(
        "Tipo|TipoPessoa", "1", kSoLer),
    IniTexto<&N::Tomador, &T::IdentificacaoTomador, &Id::CNPJCPF>("CNPJCPF"),
    IniTexto<&N::Tomador, &T::IdentificacaoTomador, &Id::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Tomador, &T::IdentificacaoTomador, &Id::InscricaoEstadual>("InscricaoEstadual"),
    IniTexto<&N::Tomador, &T::IdentificacaoTomador, &Id::NIF>("NIF"),
    IniCodigo<&NaoNIFToStr, &StrToNaoNIF, &N::Tomador, &T::IdentificacaoTomador, &Id::cNaoNIF>("cNaoNIF", "0"),
    IniTexto<&N::Tomador, &T::IdentificacaoTomador, &Id::CAEPF>("CAEPF"),
    IniTexto<&N::Tomador, &T::IdentificacaoTomador, &Id::DocEstrangeiro>("DocEstrangeiro"),
    IniTexto<&N::Tomador, &T::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Tomador, &T::NomeFantasia>("NomeFantasia"),
    IniProvedor<&P::EnderecoInformadoToStr, &P::StrToEnderecoInformado, &N::Tomador, &T::Endereco,
                &En::EnderecoInformado>("EnderecoInformado"),
    IniTexto<&N::Tomador, &T::Endereco, &En::TipoLogradouro>("TipoLogradouro"),
    IniTexto<&N::Tomador, &T::Endereco, &En::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Tomador, &T::Endereco, &En::CEP>("CEP"),
    IniInteiro<&N::Tomador, &T::Endereco, &En::CodigoPais>("CodigoPais"),
    IniTexto<&N::Tomador, &T::Endereco, &En::xPais>("xPais"),
    IniTexto<&N::Tomador, &T::Endereco, &En::xMunicipio>("xMunicipio"),
    IniTexto<&N::Tomador, &T::Endereco, &En::UF>("UF"),
    IniTexto<&N::Tomador, &T::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::Tomador, &T::Endereco, &En::Numero>("Numero"),
    IniTexto<&N::Tomador, &T::Endereco, &En::Complemento>("Complemento"),
    IniTexto<&N::Tomador, &T::Endereco, &En::Bairro>("Bairro"),
    IniTexto<&N::Tomador, &T::Endereco, &En::TipoBairro>("TipoBairro"),
    IniTexto<&N::Tomador, &T::Endereco, &En::PontoReferencia>("PontoReferencia"),
    IniTexto<&N::Tomador, &T::Contato, &Co::TipoTelefone>("TipoTelefone"),
    IniTexto<&N::Tomador, &T::Contato, &Co::DDD>("DDD"),
    IniTexto<&N::Tomador, &T::Contato, &Co::Telefone>("Telefone"),
    IniTexto<&N::Tomador, &T::Contato, &Co::Email>("Email"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::Tomador, &T::AtualizaTomador>("AtualizaTomador", "1"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::Tomador, &T::TomadorExterior>("TomadorExterior", "2"),
};
// Index 0 is the written TipoPessoa row; the read-only row for the same member follows it at index
// 1.
constexpr TExplicacaoIni kExplicaTomador[] = {{0, 1, kTipoPessoa}};

// ---- Intermediario ----

using I = TDadosIntermediario;
// Unlike in the Prestador and Tomador tables, xPais is only written here, so a file read back does
// not restore the intermediary's country name; CodigoPais does work both ways. IssRetido is the
// intermediary's own member.
constexpr TCampoIniNFSe<N> kIntermediario[] = {
    IniTexto<&N::Intermediario, &I::IdentificacaoIntermediario, &Id::CNPJCPF>("CNPJCPF"),
    IniTexto<&N::Intermediario, &I::IdentificacaoIntermediario, &Id::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Intermediario, &I::IdentificacaoIntermediario, &Id::NIF>("NIF"),
    IniCodigo<&NaoNIFToStr, &StrToNaoNIF, &N::Intermediario, &I::IdentificacaoIntermediario, &Id::cNaoNIF>("cNaoNIF",
                                                                                                        "0"),
    IniTexto<&N::Intermediario, &I::IdentificacaoIntermediario, &Id::CAEPF>("CAEPF"),
    IniTexto<&N::Intermediario, &I::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Intermediario, &I::Endereco, &En::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Intermediario, &I::Endereco, &En::CEP>("CEP"),
    IniInteiro<&N::Intermediario, &I::Endereco, &En::CodigoPais>("CodigoPais"),
    IniTexto<&N::Intermediario, &I::Endereco, &En::xPais>("xPais", kSoGravar),
    IniTexto<&N::Intermediario, &I::Endereco, &En::xMunicipio>("xMunicipio"),
    IniTexto<&N::Intermediario, &I::Endereco, &En::UF>("UF"),
    IniTexto<&N::Intermediario, &I::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::Intermediario, &I::Endereco, &En::Numero>("Numero"),
    IniTexto<&N::Intermediario, &I::Endereco, &En::Complemento>("Complemento"),
    IniTexto<&N::Intermediario, &I::Endereco, &En::Bairro>("Bairro"),
    IniTexto<&N::Intermediario, &I::Contato, &Co::Telefone>("Telefone"),
    IniTexto<&N::Intermediario, &I::Contato, &Co::Email>("Email"),
    IniProvedor<&P::IssRetidoToStr, &P::StrToIssRetido, &N::Intermediario, &I::IssRetido>("IssRetido"),
};

// A section value ties together the name, the row table, the text for the documentation, the test
// that decides whether the writer emits the section and, where there is one, the explanation
// table. The reader methods use the bare row tables, so these tests do not limit what is read.
constexpr TSecaoIni<N> sNFSeCancelamento{"NFSeCancelamento", kNFSeCancelamento, "da NFSe Cancelamento.",
                                     [](const N& n) {
                                       // Either sign is enough: a cancellation confirmed with a
                                       // date but no reason is written, and so is a reason still
                                       // without a date. The other members, such as
                                       // CodigoCancelamento, do not bring the section out on their
                                       // own.
                                       return n.NfseCancelamento.DataHora > 0 || TemConteudo(n.MotivoCancelamento);
                                     }};
// The key of the replaced note decides; cMotivo or xMotivo without chSubstda produce no section.
constexpr TSecaoIni<N> sNFSeSubstituicao{"NFSeSubstituicao", kNFSeSubstituicao, "da NFSe Substituição.",
                                     [](const N& n) { return TemConteudo(n.subst.chSubstda); }};
// Serie and Tipo alone are not enough, because Tipo is an enumerated value and cannot show that
// nothing was given.
constexpr TSecaoIni<N> sRpsSubstituido{"RpsSubstituido", kRpsSubstituido, "do RPS/DPS Substituido.",
                                   [](const N& n) { return !n.RpsSubstituido.Numero.empty(); }};
// The null test makes this section unconditional: it is written even for a provider without a
// document or address, which is how an empty UF can reach a file that LerPrestador later reads.
constexpr TSecaoIni<N> sPrestador{"Prestador", kPrestador, {}, nullptr, kExplicaPrestador};
// Only CNPJCPF is examined. A Tomador holding just a name, an address or a NIF does not make the
// section appear.
constexpr TSecaoIni<N> sTomador{"Tomador", kTomador, "do Tomador.",
                            [](const N& n) { return !n.Tomador.IdentificacaoTomador.CNPJCPF.empty(); },
                            kExplicaTomador};
// Same rule as for the Tomador: the document number alone decides, whatever else the group holds.
// There is no explanation table.
constexpr TSecaoIni<N> sIntermediario{
    "Intermediario", kIntermediario, "do Intermediário.",
    [](const N& n) { return !n.Intermediario.IdentificacaoIntermediario.CNPJCPF.empty(); }};

}  // namespace

// ---- writer ----

void TNFSeIniWriter::GerarIdentificacaoNFSe() {
  // Must be set before GerarCampos, which receives just the group and the table and so depends on
  // this member for the section name.
  Secao = "IdentificacaoNFSe";
  // TipoXML goes through the lower-level call because it comes with its explanation table.
  // GrupoIni joins the note to the context, which is what lets the row lambdas reach both the
  // group and the provider.
  GravarCamposIniNFSe(Ini(), Secao, GrupoIni(Nota(), Contexto()), TTabelaIniNFSe<N>(kTipoXML), kExplicaTipoXML);
  // For txmlRPS the section holds TipoXML alone. Any other tpXML writes "NFSE" above and then the
  // full table, because these values describe an issued note.
  if (Nota().tpXML != TtpXML::txmlRPS) GerarCampos<N>(Nota(), kIdentificacaoNFSe);
  // Outside the condition, so the short RPS form is also separated from the next section.
  PularLinha(Secao);
}

// The section value is built in place with just a name and a table. Having no test, it is written
// whenever the caller asks, so the choice between the RPS and NFS-e forms lies with the caller.
void TNFSeIniWriter::GerarEmitente() { GerarSecao<N>({"Emitente", kEmitente}, Nota()); }
void TNFSeIniWriter::GerarValoresNFSe() { GerarSecao<N>({"ValoresNFSe", kValoresNFSe}, Nota()); }
void TNFSeIniWriter::GerarNFSeCancelamento() { GerarSecao(sNFSeCancelamento, Nota()); }
// Unconditional as well, so the RPS number, series and dates are written even when they are empty
// or zero, except where a row has its own condition, as DataEmissao does.
void TNFSeIniWriter::GerarIdentificacaoRps() { GerarSecao<N>({"IdentificacaoRps", kIdentificacaoRps}, Nota()); }
void TNFSeIniWriter::GerarNFSeSubstituicao() { GerarSecao(sNFSeSubstituicao, Nota()); }
// Skipped by its own test when the note replaces no RPS, so it can be called for any note.
void TNFSeIniWriter::GerarRpsSubstituido() { GerarSecao(sRpsSubstituido, Nota()); }
void TNFSeIniWriter::GerarPrestador() { GerarSecao(sPrestador, Nota()); }
void TNFSeIniWriter::GerarTomador() { GerarSecao(sTomador, Nota()); }
void TNFSeIniWriter::GerarIntermediario() { GerarSecao(sIntermediario, Nota()); }

// ---- reader ----

void TNFSeIniReader::LerIdentificacaoNFSe() {
  // A false result ends the method here, leaving the cNFSe already in the note untouched.
  if (!LerSecao<N>("IdentificacaoNFSe", Nota(), kIdentificacaoNFSe)) return;
  // Has to follow LerSecao, which fills Numero. "123" passes 123 on, while an empty number or one
  // with letters, such as "12A", passes 0 instead of raising an error.
  Nota().cNFSe = GerarCodigoDFe(vero::rtl::StrToIntDef(Nota().Numero, 0), 8);
}

// The fallback from DataEmissaoRPS to DataEmissao happens inside the table while the rows are read
// in order, so nothing is left to derive afterwards.
void TNFSeIniReader::LerIdentificacaoRps() { LerSecao<N>("IdentificacaoRps", Nota(), kIdentificacaoRps); }
void TNFSeIniReader::LerRpsSubstituido() { LerSecao<N>("RpsSubstituido", Nota(), kRpsSubstituido); }
// Reads the plain table without the writer's test: a section that carries only CodigoCancelamento
// is still taken in, although writing that note again would not produce the section.
void TNFSeIniReader::LerNFSeCancelamento() { LerSecao<N>("NFSeCancelamento", Nota(), kNFSeCancelamento); }

// Fills the group from the table and then derives cUF, the numeric State code, which has no key of
// its own. The UF is read a second time for this, because the missing-key default used here is not
// part of the table's UF row.
void TNFSeIniReader::LerPrestador() {
  // Without the section cUF must stay as it was; going on would find no UF key and set the code of
  // SP for a provider the file never mentioned.
  if (!LerSecao<N>("Prestador", Nota(), kPrestador)) return;
  // Our writer gives an empty "UF" for a provider without State (every
  // national DPS that carries no address): no State, rather than a text of
  // ours that never reads back.
  const std::string uf = Ini().ReadString("Prestador", "UF", "SP");
  // Three cases: a missing key gives "SP" and its code, an empty key gives 0, and "RJ" gives the
  // code of RJ. The empty text is caught first so that it does not reach the conversion. The "SP"
  // default affects cUF only, not the UF text in the address.
  Nota().Prestador.cUF = uf.empty() ? 0 : UFparaCodigoUFNFSe(uf);
}

// Of this table the reader takes BaseCalculo, Aliquota, ValorLiquidoNfse and ValorIss. The
// remaining rows are marked for writing only, so the keys vBC, pAliqAplic, vISSQN and vLiq in a
// file are ignored and do not override them.
void TNFSeIniReader::LerValoresNFSe() { LerSecao<N>("ValoresNFSe", Nota(), kValoresNFSe); }

// No State code is derived here, unlike in LerPrestador: the Tomador keeps the UF just as the file
// gives it.
void TNFSeIniReader::LerTomador() { LerSecao<N>("Tomador", Nota(), kTomador); }
void TNFSeIniReader::LerIntermediario() { LerSecao<N>("Intermediario", Nota(), kIntermediario); }

}  // namespace vero::documents::nfse
