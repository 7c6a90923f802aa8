/*
 * Defines the closed vocabularies shared by titles, bank classes and web answers, plus the
 * exception they raise. The enumerations are scoped and have a fixed small underlying type, so
 * names may repeat between them and a number needs an explicit cast. Most values come from
 * position alone, which is why a new entry belongs at the end of its list. Some code works with
 * the raw numbers: the discount text switches on them.
 */
#pragma once
// The enumerations of the boleto family and its exception. Clients store
// the ordinals (INI text, answer records): keep every list in its order.

#include <cstdint>

#include "foundation/base/VozuException.h"

namespace vero::boleto {

// Every failure of the boleto core.
class EVidoZizave : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

// The bank types, cobNenhum first; the bank switch (TVozuBanco) holds the
// class of each.
enum class TVozuTipoCobranca : uint8_t {
  // Has ordinal 0, so cobBancoDoBrasil is 1 and each later bank is one more than the line before
  // it.
  cobNenhum,
  cobBancoDoBrasil,
  cobBancoDoBrasilAPI,
  cobBancoDoBrasilWS,
  cobSantander,
  cobCaixaEconomica,
  cobCaixaSicob,
  cobBradesco,
  cobItau,
  cobBancoMercantil,
  cobSicred,
  cobBancoob,
  cobBancoSicoob,
  cobBanrisul,
  cobBanestes,
  cobHSBC,
  cobBancoDoNordeste,
  cobBRB,
  cobBicBanco,
  cobBradescoSICOOB,
  cobBancoSafra,
  cobSafraBradesco,
  cobBancoCECRED,
  cobBancoAilos,
  cobBancoDaAmazonia,
  cobBancoDoBrasilSICOOB,
  cobUniprime,
  cobUnicredRS,
  cobBanese,
  cobCrediSIS,
  cobUnicredES,
  cobBancoCresolSCRS,
  cobCitiBank,
  cobBancoABCBrasil,
  cobDaycoval,
  cobUniprimeNortePR,
  cobBancoSisprime,
  cobBancoPine,
  cobBancoPineBradesco,
  cobUnicredSC,
  cobBancoAlfa,
  cobBancoCresol,
  cobMoneyPlus,
  cobBancoC6,
  cobBancoRendimento,
  cobBancoInter,
  cobBancoSofisaSantander,
  cobBS2,
  cobPenseBankAPI,
  cobBTGPactual,
  cobBancoOriginal,
  cobBancoVotorantim,
  cobBancoPefisa,
  cobBancoFibra,
  cobBancoSofisaItau,
  cobBancoIndustrialBrasil,
  cobBancoAthenaBradesco,
  cobBancoQITechSCD,
  cobBancoUY3,
  cobBancoBocomBBM,
  cobBancoCora,
  cobBancoSulcredi,
  cobBancoCredisan,
  cobBancoSofisa,
  cobBancoVortx,
  cobBancoAsaas,
};
// Kept by hand: valid ordinals run from 0 to 65, and this number must grow with each bank appended
// above.
inline constexpr int kQuantidadeTiposCobranca = 66;

// The ordinals are 0 and 1, not the record widths in the names.
enum class TVozuLayoutRemessa : uint8_t { c400, c240 };

// The occurrence kinds (346 in all): the bank layouts name the ones they use.
enum class TVozuTipoOcorrencia : uint16_t { toRemessaRegistrar = 0 };

// Numbered from 1, so a value initialised to zero matches neither name.
enum class TVozuTipoDocumento : uint8_t { Tradicional = 1, Escritural = 2 };
enum class TVozuTipoCarteira : uint8_t { tctSimples, tctRegistrada, tctEletronica };
enum class TVozuResponEmissao : uint8_t { tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite, tbBancoPreEmite };
enum class TVozuCaracTitulo : uint8_t {
  tcSimples,
  tcVinculada,
  tcCaucionada,
  tcDescontada,
  tcVendor,
  tcDireta,
  tcSimplesRapComReg,
  tcCaucionadaRapComReg,
  tcDiretaEspecial,
};
// Shares its first two names and ordinals with TVozuPessoa but is a distinct type; pOutras and
// pNenhum have no counterpart here.
enum class TVozuPessoaCedente : uint8_t { pFisica, pJuridica };
enum class TVozuPessoa : uint8_t { pFisica, pJuridica, pOutras, pNenhum };
enum class TVozuIdentDistribuicao : uint8_t { tbBancoDistribui, tbClienteDistribui };
enum class TVozuIntegradoraBoleto : uint8_t { tibNenhum, tibKobana };
enum class TVozuPIXTipoChave : uint8_t { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };
enum class TNivelLog : uint8_t { logNenhum, logSimples, logNormal, logCompleto, logParanoico };
enum class TTipoAmbienteWS : uint8_t { tawsProducao, tawsHomologacao, tawsSandBox };
enum class TOperacao : uint8_t {
  tpInclui,
  tpAltera,
  tpBaixa,
  tpConsulta,
  tpConsultaDetalhe,
  tpPIXCriar,
  tpPIXCancelar,
  tpPIXConsultar,
  tpCancelar,
  tpTicket,
};

enum class TVozuAceiteTitulo : uint8_t { atSim, atNao };
// Chooses the wording of protest and negativation: diUteis prints the day count, diCorridos the
// distance between two dates.
enum class TVozuTipoDiasIntrucao : uint8_t { diCorridos, diUteis };
// TextoDesconto converts this to int and tests 2, 5 and 6 for percentages, so the positions are
// part of its logic.
enum class TVozuTipoDesconto : uint8_t {
  tdSemTipoDesconto,
  tdValorFixoAteData,
  tdPercentualAteData,
  tdValorDiaCorrido,
  tdValorDiaUtil,
  tdPercentualDiaCorrido,
  tdPercentualDiaUtil,
  tdCancelaDesconto,
};
// Not interchangeable with TVozuTipoDesconto: the first three positions have similar meanings, but
// the daily kinds and the cancellation exist only there.
enum class TVozuCodigoDesconto : uint8_t { cdSemDesconto, cdValorFixo, cdPercentual };
// cjIsento stands at position 2, so a zeroed value means interest per day and not exemption.
enum class TVozuCodigoJuros : uint8_t { cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria };
enum class TVozuCodigoMulta : uint8_t { cmValorFixo, cmPercentual, cmIsento };
enum class TVozuCodigoNegativacao : uint8_t {
  cnNenhum,
  cnProtestarCorrido,
  cnProtestarUteis,
  cnNaoProtestar,
  cnNegativar,
  cnNaoNegativar,
  cnCancelamento,
  // Stands at 7, away from cnNegativar at 4, so a range test does not cover both negativation
  // kinds.
  cnNegativarUteis,
};
enum class TVozuCarteiraEnvio : uint8_t { tceCedente, tceBanco, tceBancoEmail };
enum class TTipo_Pagamento : uint8_t {
  tpAceita_Qualquer_Valor,
  tpAceita_Valores_entre_Minimo_Maximo,
  tpNao_Aceita_Valor_Divergente,
  tpSomente_Valor_Minimo,
};

}  // namespace vero::boleto
