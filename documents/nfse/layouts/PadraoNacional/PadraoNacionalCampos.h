#pragma once
// The field tables of the national DPS and NFS-e, in the order of the
// national schema's elements. The writer and the reader of the layout walk
// them; hand-written code keeps only the choices between groups (which
// identifier, which address, which total-tax form) and the settings.

#include <span>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/VozuNFSeXPaises.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::padraonacional {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;

// A code text written only when the value is not the "none" one; read
// back, an empty text gives that value.
template <auto M, auto ParaTexto, auto DeTexto, auto Nenhum>
constexpr TMembroCampo<descricao::GrupoDe<M>> CodigoOpcional() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) { return TVariant(g.*M == Nenhum ? std::string() : std::string(ParaTexto(g.*M))); },
          [](G& g, const TVariant& v) {
            const std::string s = v.AsString();
            if (s.empty()) {
              g.*M = Nenhum;
            } else if constexpr (std::is_invocable_v<decltype(DeTexto), std::string_view>) {
              g.*M = DeTexto(s);
            } else {
              bool ok = false;
              g.*M = DeTexto(ok, s);
            }
          }};
}

// A country code of the model (central bank) as its ISO two-letter code.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> PaisISO() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) { return TVariant(g.*M == 0 ? std::string() : conv::CodigoPaisToISOAlfa2(g.*M)); },
          [](G& g, const TVariant& v) {
            const std::string s = v.AsString();
            g.*M = s.empty() ? 0 : conv::ISOAlfa2ToCodigoPais(s);
          }};
}

// An integer written with zeros to its width; read back as a number.
template <auto M, int N>
constexpr TMembroCampo<descricao::GrupoDe<M>> ComZeros() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) {
            std::string t = std::to_string(g.*M);
            if (static_cast<int>(t.size()) < N) t.insert(0, static_cast<size_t>(N) - t.size(), '0');
            return TVariant(t);
          },
          [](G& g, const TVariant& v) { g.*M = vero::rtl::StrToIntDef(v.AsString(), 0); }};
}

// ---- infDPS: identification, before subst ----

inline constexpr TDescricaoCampo<TNFSe> kInfDPSAntes[] = {
    {"verAplic", "", F::fcTexto, 1, 20, 1, {}, Membro<&TNFSe::verAplic>(), "Versão do aplicativo"},
};
// serie and nDPS: written by hand (the series' width is a setting).
inline constexpr TDescricaoCampo<TIdentificacaoRps> kNumeroDPS[] = {
    {"nDPS", "", F::fcTexto, 1, 15, 1, {}, Membro<&TIdentificacaoRps::Numero>(), "Número da DPS"},
};
inline constexpr TDescricaoCampo<TNFSe> kInfDPSDepois[] = {
    {"dCompet", "", F::fcData, 10, 10, 1, {}, Data<&TNFSe::Competencia>(), "Data de competência"},
    {"tpEmit", "", F::fcTexto, 1, 1, 1, {}, Codigo<&TNFSe::tpEmit, conv::tpEmitToStr, conv::StrTotpEmit>(),
     "Emitente da DPS"},
    {"cMotivoEmisTI", "", F::fcTexto, 1, 1, 0, {},
     CodigoOpcional<&TNFSe::cMotivoEmisTI, conv::cMotivoEmisTIToStr, conv::StrTocMotivoEmisTI,
                    TcMotivoEmisTI::meNenhum>(),
     "Motivo da emissão pelo tomador ou intermediário", 1.01},
    {"chNFSeRej", "", F::fcTexto, 50, 50, 0, {}, Membro<&TNFSe::chNFSeRej>(), "Chave da NFS-e rejeitada", 1.01},
    {"cLocEmi", "", F::fcTexto, 7, 7, 1, {}, Membro<&TNFSe::cLocEmi>(), "Município emissor"},
};

inline constexpr TDescricaoCampo<TSubstituicao> kSubst[] = {
    {"chSubstda", "", F::fcTexto, 50, 50, 1, {}, Membro<&TSubstituicao::chSubstda>(), "Chave da NFS-e substituída"},
    {"cMotivo", "", F::fcTexto, 2, 2, 1, {}, Codigo<&TSubstituicao::cMotivo, conv::cMotivoToStr, conv::StrTocMotivo>(),
     "Motivo da substituição"},
    {"xMotivo", "", F::fcTexto, 15, 255, 0, {}, Membro<&TSubstituicao::xMotivo>(), "Descrição do motivo"},
};

// ---- parties (prest, toma, interm) ----

// After CNPJ/CPF: NIF, else cNaoNIF (rows 0 and 1), then CAEPF and IM.
inline constexpr TDescricaoCampo<TIdentificacao> kIdentificacao[] = {
    {"NIF", "", F::fcTexto, 1, 40, 1, {}, Membro<&TIdentificacao::NIF>(), "NIF"},
    {"cNaoNIF", "", F::fcTexto, 1, 1, 1, {}, Codigo<&TIdentificacao::cNaoNIF, conv::NaoNIFToStr, conv::StrToNaoNIF>(),
     "Motivo da falta do NIF"},
    {"CAEPF", "", F::fcTexto, 1, 14, 0, {}, Membro<&TIdentificacao::CAEPF>(), "CAEPF"},
    {"IM", "", F::fcTexto, 1, 15, 0, {}, Membro<&TIdentificacao::InscricaoMunicipal>(), "Inscrição municipal"},
};
inline constexpr std::span<const TDescricaoCampo<TIdentificacao>> kIdentificacaoInscricoes(kIdentificacao + 2, 2);

// The name: optional for the provider, required for taker and intermediary.
template <typename P, int16_t Ocorrencias>
inline constexpr TDescricaoCampo<P> kNome[] = {
    {"xNome", "", F::fcTexto, 1, 300, Ocorrencias, {}, Membro<&P::RazaoSocial>(), "Nome ou razão social"},
};

inline constexpr TDescricaoCampo<TContato> kContato[] = {
    {"fone", "", F::fcTexto, 6, 20, 0, {}, Membro<&TContato::Telefone>(), "Telefone"},
    {"email", "", F::fcTexto, 1, 80, 0, {}, Membro<&TContato::Email>(), "E-mail"},
};

inline constexpr TDescricaoCampo<TEndereco> kEndNac[] = {
    {"cMun", "", F::fcTexto, 7, 7, 1, {}, Membro<&TEndereco::CodigoMunicipio>(), "Município"},
    {"CEP", "", F::fcTexto, 8, 8, 1, {}, Membro<&TEndereco::CEP>(), "CEP"},
};
inline constexpr TDescricaoCampo<TEndereco> kEndExt[] = {
    {"cPais", "", F::fcTexto, 2, 2, 1, {}, PaisISO<&TEndereco::CodigoPais>(), "País"},
    {"cEndPost", "", F::fcTexto, 1, 11, 1, {}, Membro<&TEndereco::CEP>(), "Código de endereçamento postal"},
    {"xCidade", "", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::xMunicipio>(), "Cidade"},
    {"xEstProvReg", "", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::UF>(), "Estado, província ou região"},
};
inline constexpr TDescricaoCampo<TEndereco> kEnd[] = {
    {"xLgr", "", F::fcTexto, 1, 255, 1, {}, Membro<&TEndereco::Endereco>(), "Logradouro"},
    {"nro", "", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Numero>(), "Número"},
    {"xCpl", "", F::fcTexto, 1, 156, 0, {}, Membro<&TEndereco::Complemento>(), "Complemento"},
    {"xBairro", "", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Bairro>(), "Bairro"},
};

// regTrib; regApTribSN only for ME/EPP opting for the Simples Nacional.
inline constexpr TDescricaoCampo<TNFSe> kRegTrib[] = {
    {"opSimpNac", "", F::fcTexto, 1, 1, 1, {}, Codigo<&TNFSe::OptanteSN, conv::OptanteSNToStr, conv::StrToOptanteSN>(),
     "Situação perante o Simples Nacional"},
    {"regApTribSN", "", F::fcTexto, 1, 1, 1, {},
     Codigo<&TNFSe::RegimeApuracaoSN, conv::RegimeApuracaoSNToStr, conv::StrToRegimeApuracaoSN>(),
     "Regime de apuração do Simples Nacional"},
};

// ---- serv ----

inline constexpr TDescricaoCampo<TDadosServico> kLocPrest[] = {
    {"cLocPrestacao", "", F::fcTexto, 7, 7, 1, {}, Membro<&TDadosServico::CodigoMunicipio>(), "Local da prestação"},
    {"cPaisPrestacao", "", F::fcTexto, 2, 2, 1, {}, PaisISO<&TDadosServico::CodigoPais>(), "País da prestação"},
};
// cTribNac is written by hand (digits of the item code).
inline constexpr TDescricaoCampo<TDadosServico> kCServ[] = {
    {"cTribMun", "", F::fcTexto, 3, 3, 0, {}, Membro<&TDadosServico::CodigoTributacaoMunicipio>(),
     "Código de tributação municipal"},
    {"xDescServ", "", F::fcTexto, 1, 2000, 1, {}, Membro<&TDadosServico::Discriminacao>(), "Descrição do serviço"},
    // Optional up to 1.00, required since 1.01.
    {"cNBS", "", F::fcTexto, 9, 9, 0, {}, Membro<&TDadosServico::CodigoNBS>(), "Código NBS", 0, 1.01},
    {"cNBS", "", F::fcTexto, 9, 9, 1, {}, Membro<&TDadosServico::CodigoNBS>(), "Código NBS", 1.01},
    {"cIntContrib", "", F::fcTexto, 1, 20, 0, {}, Membro<&TDadosServico::CodigoInterContr>(),
     "Código interno do contribuinte"},
};

// ---- serv: the optional groups after cServ ----

using Cx = TComExterior;
inline constexpr TDescricaoCampo<Cx> kComExt[] = {
    {"mdPrestacao", "", F::fcTexto, 1, 1, 1, {}, Codigo<&Cx::mdPrestacao, conv::mdPrestacaoToStr, conv::StrTomdPrestacao>(),
     "Modo de prestação"},
    {"vincPrest", "", F::fcTexto, 1, 1, 1, {}, Codigo<&Cx::vincPrest, conv::vincPrestToStr, conv::StrTovincPrest>(),
     "Vínculo entre as partes"},
    {"tpMoeda", "", F::fcTexto, 3, 3, 1, {}, ComZeros<&Cx::tpMoeda, 3>(), "Moeda"},
    {"vServMoeda", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&Cx::vServMoeda>(), "Valor do serviço na moeda"},
    {"mecAFComexP", "", F::fcTexto, 2, 2, 1, {}, Codigo<&Cx::mecAFComexP, conv::mecAFComexPToStr, conv::StrTomecAFComexP>(),
     "Mecanismo de apoio do prestador"},
    {"mecAFComexT", "", F::fcTexto, 2, 2, 1, {}, Codigo<&Cx::mecAFComexT, conv::mecAFComexTToStr, conv::StrTomecAFComexT>(),
     "Mecanismo de apoio do tomador"},
    {"movTempBens", "", F::fcTexto, 1, 1, 1, {}, Codigo<&Cx::movTempBens, conv::MovTempBensToStr, conv::StrToMovTempBens>(),
     "Movimentação temporária de bens"},
    {"nDI", "", F::fcTexto, 1, 12, 0, {}, Membro<&Cx::nDI>(), "Declaração de importação"},
    {"nRE", "", F::fcTexto, 1, 12, 0, {}, Membro<&Cx::nRE>(), "Registro de exportação"},
    {"mdic", "", F::fcTexto, 1, 1, 1, {}, ComZeros<&Cx::mdic, 1>(), "Compartilhar com o MDIC"},
};

// obra and atvEvento: the simple address (CEP, or the foreign part, then
// street, number, complement and district).
inline constexpr TDescricaoCampo<TEndereco> kEndSimplesExt[] = {
    {"cEndPost", "", F::fcTexto, 1, 11, 1, {}, Membro<&TEndereco::CEP>(), "Código de endereçamento postal"},
    {"xCidade", "", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::xMunicipio>(), "Cidade"},
    {"xEstProvReg", "", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::UF>(), "Estado, província ou região"},
};
inline constexpr TDescricaoCampo<TEndereco> kEndSimplesCEP[] = {
    {"CEP", "", F::fcTexto, 8, 8, 1, {}, Membro<&TEndereco::CEP>(), "CEP"},
};

using Cc = TDadosConstrucaoCivil;
inline constexpr TDescricaoCampo<Cc> kObraInscricao[] = {
    {"inscImobFisc", "", F::fcTexto, 1, 30, 1, {}, Membro<&Cc::inscImobFisc>(), "Inscrição imobiliária fiscal"},
};
inline constexpr TDescricaoCampo<Cc> kObraCodigo[] = {
    {"cObra", "", F::fcTexto, 1, 30, 1, {}, Membro<&Cc::CodigoObra>(), "Código da obra"},
};
inline constexpr TDescricaoCampo<Cc> kObraCIB[] = {
    {"cCIB", "", F::fcTexto, 8, 8, 1, {}, ComZeros<&Cc::Cib, 8>(), "Código do CIB", 1.01},
};

using Ev = TEvento;
inline constexpr TDescricaoCampo<Ev> kAtvEvento[] = {
    {"desc", "", F::fcTexto, 1, 255, 1, {}, Membro<&Ev::xNome>(), "Descrição do evento", 0, 1.01},
    {"xNome", "", F::fcTexto, 1, 255, 1, {}, Membro<&Ev::xNome>(), "Nome do evento", 1.01},
    {"dtIni", "", F::fcData, 10, 10, 1, {}, Data<&Ev::dtIni>(), "Início do evento"},
    {"dtFim", "", F::fcData, 10, 10, 1, {}, Data<&Ev::dtFim>(), "Fim do evento"},
};
inline constexpr TDescricaoCampo<Ev> kAtvEventoId[] = {
    {"id", "", F::fcTexto, 1, 30, 1, {}, Membro<&Ev::idAtvEvt>(), "Identificação da atividade", 0, 1.01},
    {"idAtvEvt", "", F::fcTexto, 1, 30, 1, {}, Membro<&Ev::idAtvEvt>(), "Identificação da atividade", 1.01},
};

using Ro = TExplRod;
inline constexpr TDescricaoCampo<Ro> kExplRod[] = {
    {"categVeic", "", F::fcTexto, 2, 2, 1, {}, Codigo<&Ro::categVeic, conv::categVeicToStr, conv::StrTocategVeic>(),
     "Categoria do veículo"},
    {"nEixos", "", F::fcTexto, 1, 2, 1, {}, ComZeros<&Ro::nEixos, 1>(), "Número de eixos"},
    {"rodagem", "", F::fcTexto, 1, 1, 1, {}, Codigo<&Ro::rodagem, conv::rodagemToStr, conv::StrTorodagem>(), "Rodagem"},
    {"sentido", "", F::fcTexto, 1, 3, 1, {}, Membro<&Ro::sentido>(), "Sentido"},
    {"placa", "", F::fcTexto, 7, 7, 1, {}, Membro<&Ro::placa>(), "Placa"},
    {"codAcessoPed", "", F::fcTexto, 10, 10, 1, {}, Membro<&Ro::codAcessoPed>(), "Código de acesso ao pedágio"},
    {"codContrato", "", F::fcTexto, 4, 4, 1, {}, Membro<&Ro::codContrato>(), "Código do contrato"},
};

using Ic = TinfoCompl;
inline constexpr TDescricaoCampo<Ic> kInfoComplAntes[] = {
    {"idDocTec", "", F::fcTexto, 1, 40, 0, {}, Membro<&Ic::idDocTec>(), "Documento de responsabilidade técnica"},
    {"docRef", "", F::fcTexto, 1, 255, 0, {}, Membro<&Ic::docRef>(), "Documento de referência"},
    {"xPed", "", F::fcTexto, 1, 60, 0, {}, Membro<&Ic::xPed>(), "Número do pedido", 1.01},
};
inline constexpr TDescricaoCampo<TgItemPedCollectionItem> kGItemPed[] = {
    {"xItemPed", "", F::fcTexto, 1, 60, 1, {}, Membro<&TgItemPedCollectionItem::xItemPed>(), "Item do pedido", 1.01},
};
inline constexpr TDescricaoCampo<Ic> kInfoComplDepois[] = {
    {"xInfComp", "", F::fcTexto, 1, 2000, 0, {}, Membro<&Ic::xInfComp>(), "Informações complementares"},
};

// ---- valores: vDedRed ----

inline constexpr TDescricaoCampo<TValores> kDedRedPercentual[] = {
    {"pDR", "", F::fcDecimal2, 1, 5, 1, {}, Membro<&TValores::AliquotaDeducoes>(), "Percentual de dedução/redução"},
};
inline constexpr TDescricaoCampo<TValores> kDedRedValor[] = {
    {"vDR", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorDeducoes>(), "Valor de dedução/redução"},
};
using Dd = TDocDeducaoCollectionItem;
// The document's identification: one of these, in this order of choice.
inline constexpr TDescricaoCampo<Dd> kDocDedRedChaves[] = {
    {"chNFSe", "", F::fcTexto, 50, 50, 1, {}, Membro<&Dd::chNFSe>(), "Chave da NFS-e"},
    {"chNFe", "", F::fcTexto, 44, 44, 1, {}, Membro<&Dd::chNFe>(), "Chave da NF-e"},
};
inline constexpr TDescricaoCampo<TNFSeMun> kDocNFSeMun[] = {
    {"cMunNFSeMun", "", F::fcTexto, 7, 7, 1, {}, Membro<&TNFSeMun::cMunNFSeMun>(), "Município da NFS-e"},
    {"nNFSeMun", "", F::fcTexto, 15, 15, 1, {}, Membro<&TNFSeMun::nNFSeMun>(), "Número da NFS-e"},
    {"cVerifNFSeMun", "", F::fcTexto, 1, 9, 1, {}, Membro<&TNFSeMun::cVerifNFSeMun>(), "Código de verificação"},
};
inline constexpr TDescricaoCampo<TNFNFS> kDocNFNFS[] = {
    {"nNFS", "", F::fcTexto, 7, 7, 1, {}, Membro<&TNFNFS::nNFS>(), "Número da nota"},
    {"modNFS", "", F::fcTexto, 15, 15, 1, {}, Membro<&TNFNFS::modNFS>(), "Modelo da nota"},
    {"serieNFS", "", F::fcTexto, 1, 15, 1, {}, Membro<&TNFNFS::serieNFS>(), "Série da nota"},
};
inline constexpr TDescricaoCampo<Dd> kDocDedRedOutros[] = {
    {"nDocFisc", "", F::fcTexto, 1, 255, 1, {}, Membro<&Dd::nDocFisc>(), "Documento fiscal"},
    {"nDoc", "", F::fcTexto, 1, 255, 1, {}, Membro<&Dd::nDoc>(), "Documento"},
};
// tpDedRed is the provider's code, written by hand.
inline constexpr TDescricaoCampo<Dd> kDocDedRedDepois[] = {
    {"xDescOutDed", "", F::fcTexto, 1, 150, 0, {}, Membro<&Dd::xDescOutDed>(), "Descrição de outra dedução"},
    {"dtEmiDoc", "", F::fcData, 10, 10, 1, {}, Data<&Dd::dtEmiDoc>(), "Emissão do documento"},
    {"vDedutivelRedutivel", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&Dd::vDedutivelRedutivel>(),
     "Valor dedutível/redutível"},
    {"vDeducaoReducao", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&Dd::vDeducaoReducao>(), "Valor da dedução/redução"},
};

// ---- valores ----

inline constexpr TDescricaoCampo<TValores> kVServPrest[] = {
    {"vReceb", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorRecebido>(), "Valor recebido pelo intermediário"},
    {"vServ", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorServicos>(), "Valor do serviço"},
};
inline constexpr TDescricaoCampo<TValores> kVDescCondIncond[] = {
    {"vDescIncond", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::DescontoIncondicionado>(),
     "Desconto incondicionado"},
    {"vDescCond", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::DescontoCondicionado>(), "Desconto condicionado"},
};

// tribMun. Since 1.01: tpImunidade, the suspension and benefit groups, then
// tpRetISSQN and pAliq; layout 1.00 has the groups first and pAliq before
// tpRetISSQN (the pAliq rows by version).
inline constexpr TDescricaoCampo<TtribMun> kTribMunAntes[] = {
    {"tribISSQN", "", F::fcTexto, 1, 1, 1, {}, Codigo<&TtribMun::tribISSQN, conv::tribISSQNToStr, conv::StrTotribISSQN>(),
     "Tributação do ISSQN"},
    {"cPaisResult", "", F::fcTexto, 2, 2, 0, {}, PaisISO<&TtribMun::cPaisResult>(), "País do resultado"},
};
inline constexpr TDescricaoCampo<TtribMun> kTpImunidade[] = {
    {"tpImunidade", "", F::fcTexto, 1, 1, 1, {},
     Codigo<&TtribMun::tpImunidade, conv::tpImunidadeToStr, conv::StrTotpImunidade>(), "Tipo de imunidade"},
};
inline constexpr TDescricaoCampo<TtribMun> kExigSusp[] = {
    {"tpSusp", "", F::fcTexto, 1, 1, 1, {}, Codigo<&TtribMun::tpSusp, conv::tpSuspToStr, conv::StrTotpSusp>(),
     "Tipo de suspensão"},
    {"nProcesso", "", F::fcTexto, 30, 30, 1, {}, Membro<&TtribMun::nProcesso>(), "Número do processo"},
};
// tpBM only up to 1.00.
inline constexpr TDescricaoCampo<TtribMun> kBM[] = {
    {"tpBM", "", F::fcTexto, 1, 1, 1, {},
     CodigoOpcional<&TtribMun::tpBM, conv::tpBMToStr, conv::StrTotpBM, TtpBM::tbNenhum>(), "Tipo de benefício municipal",
     0, 1.01},
    {"nBM", "", F::fcTexto, 14, 14, 1, {}, Membro<&TtribMun::nBM>(), "Benefício municipal"},
    {"vRedBCBM", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribMun::vRedBCBM>(), "Redução da base"},
    {"pRedBCBM", "", F::fcDecimal2, 1, 5, 0, {}, Membro<&TtribMun::pRedBCBM>(), "Percentual de redução da base"},
};
inline constexpr TDescricaoCampo<TtribMun> kTribMunDepois[] = {
    {"pAliq", "", F::fcDecimal2, 1, 3, 0, {}, Membro<&TtribMun::pAliq>(), "Alíquota", 0, 1.01},
    {"tpRetISSQN", "", F::fcTexto, 1, 1, 1, {},
     Codigo<&TtribMun::tpRetISSQN, conv::tpRetISSQNToStr, conv::StrTotpRetISSQN>(), "Retenção do ISSQN"},
    {"pAliq", "", F::fcDecimal2, 1, 3, 0, {}, Membro<&TtribMun::pAliq>(), "Alíquota", 1.01},
};

inline constexpr TDescricaoCampo<TtribFed> kPisCofins[] = {
    {"CST", "", F::fcTexto, 2, 2, 1, {}, Codigo<&TtribFed::CST, conv::CSTToStr, conv::StrToCST>(), "CST do PIS/COFINS"},
    {"vBCPisCofins", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vBCPisCofins>(), "Base do PIS/COFINS"},
    {"pAliqPis", "", F::fcDecimal2, 1, 4, 0, {}, Membro<&TtribFed::pAliqPis>(), "Alíquota do PIS"},
    {"pAliqCofins", "", F::fcDecimal2, 1, 4, 0, {}, Membro<&TtribFed::pAliqCofins>(), "Alíquota da COFINS"},
    {"vPis", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vPis>(), "Valor do PIS"},
    {"vCofins", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vCofins>(), "Valor da COFINS"},
    // The national codes are 1 and 2; the model's first value (0) stands for none.
    {"tpRetPisCofins", "", F::fcTexto, 1, 1, 0, {},
     CodigoOpcional<&TtribFed::tpRetPisCofins, conv::tpRetPisCofinsToStr, conv::StrTotpRetPisCofins,
                    TtpRetPisCofins::trpiscofinscsllNaoRetido>(),
     "Retenção do PIS/COFINS"},
};
inline constexpr TDescricaoCampo<TtribFed> kRetencoesFederais[] = {
    {"vRetCP", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vRetCP>(), "Contribuição previdenciária retida"},
    {"vRetIRRF", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vRetIRRF>(), "IRRF retido"},
    {"vRetCSLL", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vRetCSLL>(), "CSLL retida"},
};

inline constexpr TDescricaoCampo<TtotTrib> kVTotTrib[] = {
    {"vTotTribFed", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TtotTrib::vTotTribFed>(), "Tributos federais"},
    {"vTotTribEst", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TtotTrib::vTotTribEst>(), "Tributos estaduais"},
    {"vTotTribMun", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TtotTrib::vTotTribMun>(), "Tributos municipais"},
};
inline constexpr TDescricaoCampo<TtotTrib> kPTotTrib[] = {
    {"pTotTribFed", "", F::fcDecimal2, 1, 5, 1, {}, Membro<&TtotTrib::pTotTribFed>(), "Percentual federal"},
    {"pTotTribEst", "", F::fcDecimal2, 1, 5, 1, {}, Membro<&TtotTrib::pTotTribEst>(), "Percentual estadual"},
    {"pTotTribMun", "", F::fcDecimal2, 1, 5, 1, {}, Membro<&TtotTrib::pTotTribMun>(), "Percentual municipal"},
};
inline constexpr TDescricaoCampo<TtotTrib> kTotTribOutros[] = {
    {"indTotTrib", "", F::fcTexto, 1, 1, 1, {}, Codigo<&TtotTrib::indTotTrib, conv::indTotTribToStr, conv::StrToindTotTrib>(),
     "Indicador de total de tributos"},
    {"pTotTribSN", "", F::fcDecimal2, 1, 4, 1, {}, Membro<&TtotTrib::pTotTribSN>(), "Percentual do Simples Nacional"},
};

// ---- NFS-e envelope (infNFSe) ----

inline constexpr TDescricaoCampo<TinfNFSe> kInfNFSeAntes[] = {
    {"xLocEmi", "", F::fcTexto, 1, 150, 1, {}, Membro<&TinfNFSe::xLocEmi>(), "Local de emissão"},
    {"xLocPrestacao", "", F::fcTexto, 1, 150, 1, {}, Membro<&TinfNFSe::xLocPrestacao>(), "Local da prestação"},
};
// nNFSe by hand (its occurrence is a setting).
inline constexpr TDescricaoCampo<TinfNFSe> kInfNFSeDepois[] = {
    {"cLocIncid", "", F::fcInteiro, 7, 7, 0, {}, Membro<&TinfNFSe::cLocIncid>(), "Município de incidência"},
    {"xLocIncid", "", F::fcTexto, 1, 150, 0, {}, Membro<&TinfNFSe::xLocIncid>(), "Local de incidência"},
    {"xTribNac", "", F::fcTexto, 1, 600, 1, {}, Membro<&TinfNFSe::xTribNac>(), "Tributação nacional"},
    {"xTribMun", "", F::fcTexto, 1, 600, 0, {}, Membro<&TinfNFSe::xTribMun>(), "Tributação municipal"},
    {"xNBS", "", F::fcTexto, 1, 600, 0, {}, Membro<&TinfNFSe::xNBS>(), "Descrição NBS"},
    {"verAplic", "", F::fcTexto, 1, 20, 1, {}, Membro<&TinfNFSe::verAplic>(), "Versão do aplicativo"},
    {"ambGer", "", F::fcTexto, 1, 1, 1, {}, Codigo<&TinfNFSe::ambGer, conv::ambGerToStr, conv::StrToambGer>(),
     "Ambiente gerador"},
    {"tpEmis", "", F::fcTexto, 1, 1, 1, {}, Codigo<&TinfNFSe::tpEmis, conv::tpEmisToStr, conv::StrTotpEmis>(),
     "Tipo de emissão"},
    {"procEmi", "", F::fcTexto, 1, 1, 0, {}, Codigo<&TinfNFSe::procEmi, conv::procEmiToStr, conv::StrToprocEmi>(),
     "Processo de emissão"},
    {"cStat", "", F::fcInteiro, 3, 3, 1, {}, Membro<&TinfNFSe::cStat>(), "Situação"},
};
inline constexpr TDescricaoCampo<TinfNFSe> kInfNFSeNDFSe[] = {
    {"nDFSe", "", F::fcTexto, 1, 13, 1, {}, Membro<&TinfNFSe::nDFSe>(), "Número do DFS-e"},
};

inline constexpr TDescricaoCampo<TDadosPessoa> kEmitNome[] = {
    {"xNome", "", F::fcTexto, 1, 300, 1, {}, Membro<&TDadosPessoa::RazaoSocial>(), "Nome do emitente"},
    {"xFant", "", F::fcTexto, 1, 150, 0, {}, Membro<&TDadosPessoa::NomeFantasia>(), "Nome fantasia"},
};
inline constexpr TDescricaoCampo<TEndereco> kEnderNac[] = {
    {"xLgr", "", F::fcTexto, 1, 255, 1, {}, Membro<&TEndereco::Endereco>(), "Logradouro"},
    {"nro", "", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Numero>(), "Número"},
    {"xCpl", "", F::fcTexto, 1, 156, 0, {}, Membro<&TEndereco::Complemento>(), "Complemento"},
    {"xBairro", "", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Bairro>(), "Bairro"},
    {"cMun", "", F::fcTexto, 7, 7, 1, {}, Membro<&TEndereco::CodigoMunicipio>(), "Município"},
    {"UF", "", F::fcTexto, 2, 2, 1, {}, Membro<&TEndereco::UF>(), "UF"},
    {"CEP", "", F::fcTexto, 8, 8, 1, {}, Membro<&TEndereco::CEP>(), "CEP"},
};

inline constexpr TDescricaoCampo<TValoresNfse> kValoresNFSe[] = {
    {"vCalcDR", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValoresNfse::vCalcDR>(), "Dedução/redução"},
    {"tpBM", "", F::fcTexto, 1, 1, 0, {}, Membro<&TValoresNfse::tpBM>(), "Tipo de benefício municipal"},
    {"vCalcBM", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValoresNfse::vCalcBM>(), "Benefício municipal"},
    {"vBC", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValoresNfse::BaseCalculo>(), "Base de cálculo"},
    {"pAliqAplic", "", F::fcDecimal2, 1, 3, 0, {}, Membro<&TValoresNfse::Aliquota>(), "Alíquota aplicada"},
    {"vISSQN", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValoresNfse::ValorIss>(), "Valor do ISSQN"},
    {"vTotalRet", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValoresNfse::vTotalRet>(), "Total retido"},
    {"vLiq", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValoresNfse::ValorLiquidoNfse>(), "Valor líquido"},
};

// ---- INI ----

// The NFS-e issuer's section "Emitente", key by key as the writer writes it
// ("CNPJ" read first, the older key).
inline constexpr TCampoIniNFSe<TDadosPessoa> kIniEmitente[] = {
    IniTexto<&TDadosPessoa::Identificacao, &TIdentificacao::CNPJCPF>("CNPJ|CNPJCPF"),
    IniTexto<&TDadosPessoa::Identificacao, &TIdentificacao::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&TDadosPessoa::RazaoSocial>("RazaoSocial"),
    IniTexto<&TDadosPessoa::NomeFantasia>("NomeFantasia"),
    IniTexto<&TDadosPessoa::Endereco, &TEndereco::Endereco>("Logradouro"),
    IniTexto<&TDadosPessoa::Endereco, &TEndereco::Numero>("Numero"),
    IniTexto<&TDadosPessoa::Endereco, &TEndereco::Complemento>("Complemento"),
    IniTexto<&TDadosPessoa::Endereco, &TEndereco::Bairro>("Bairro"),
    IniTexto<&TDadosPessoa::Endereco, &TEndereco::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&TDadosPessoa::Endereco, &TEndereco::CEP>("CEP"),
    IniTexto<&TDadosPessoa::Endereco, &TEndereco::xMunicipio>("xMunicipio"),
    IniTexto<&TDadosPessoa::Endereco, &TEndereco::UF>("UF"),
    IniTexto<&TDadosPessoa::Contato, &TContato::Telefone>("Telefone"),
    IniTexto<&TDadosPessoa::Contato, &TContato::Email>("Email"),
};

// The same section as a provider-shaped group (Prestador, the note's
// Emitente): every key but the city name.
using Pr = TDadosPrestador;
inline constexpr TCampoIniNFSe<Pr> kIniEmitentePrestador[] = {
    IniTexto<&Pr::IdentificacaoPrestador, &TIdentificacao::CNPJCPF>("CNPJ|CNPJCPF"),
    IniTexto<&Pr::IdentificacaoPrestador, &TIdentificacao::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&Pr::RazaoSocial>("RazaoSocial"),
    IniTexto<&Pr::NomeFantasia>("NomeFantasia"),
    IniTexto<&Pr::Endereco, &TEndereco::Endereco>("Logradouro"),
    IniTexto<&Pr::Endereco, &TEndereco::Numero>("Numero"),
    IniTexto<&Pr::Endereco, &TEndereco::Complemento>("Complemento"),
    IniTexto<&Pr::Endereco, &TEndereco::Bairro>("Bairro"),
    IniTexto<&Pr::Endereco, &TEndereco::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&Pr::Endereco, &TEndereco::CEP>("CEP"),
    IniTexto<&Pr::Endereco, &TEndereco::UF>("UF"),
    IniTexto<&Pr::Contato, &TContato::Telefone>("Telefone"),
    IniTexto<&Pr::Contato, &TContato::Email>("Email"),
};

}  // namespace vero::documents::nfse::padraonacional
