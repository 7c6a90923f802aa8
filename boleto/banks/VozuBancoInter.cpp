#include "boleto/banks/VozuBancoInter.h"

#include <cmath>
#include <utility>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "boleto/core/VozuRegistroCNAB.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using T = TVozuTipoOcorrencia;

namespace {
constexpr std::string_view kCarteiraOnze = "112";

constexpr std::pair<int, T> kRetornoDoCodigo[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoBaixaSimples},
};

// Kind to return code; any kind not here answers "02".
constexpr std::pair<T, int> kCodigoDoTipo[] = {
    {T::toRetornoRegistroRecusado, 3},
    {T::toRetornoAlteracaoDadosNovaEntrada, 4},
    {T::toRetornoAlteracaoDadosBaixa, 5},
    {T::toRetornoLiquidado, 6},
    {T::toRetornoBaixaSimples, 7},
    {T::toRetornoLiquidadoParcialmente, 7},
    {T::toRetornoLiquidadoEmCartorio, 8},
    {T::toRetornoBaixaPorTerSidoLiquidado, 10},
    {T::toRetornoTituloEmSer, 11},
    {T::toRetornoAbatimentoConcedido, 12},
    {T::toRetornoAbatimentoCancelado, 13},
    {T::toRetornoVencimentoAlterado, 14},
    {T::toRetornoBaixaRejeitada, 15},
    {T::toRetornoInstrucaoRejeitada, 16},
    {T::toRetornoAlteracaoDadosRejeitados, 17},
    {T::toRetornoCobrancaContratual, 18},
    {T::toRetornoRecebimentoInstrucaoProtestar, 19},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, 20},
    {T::toRetornoRecebimentoInstrucaoNaoProtestar, 21},
    {T::toRetornoEncaminhadoACartorio, 23},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 24},
    {T::toRetornoAlegacaoDoSacado, 25},
    {T::toRetornoTarifaAvisoCobranca, 26},
    {T::toRetornoTarifaExtratoPosicao, 27},
    {T::toRetornoTarifaDeRelacaoDasLiquidacoes, 28},
    {T::toRetornoTarifaDeManutencaoDeTitulosVencidos, 29},
    {T::toRetornoDebitoTarifas, 30},
    {T::toRetornoBaixaPorProtesto, 32},
    {T::toRetornoCustasProtesto, 33},
    {T::toRetornoCustasSustacao, 34},
    {T::toRetornoCustasCartorioDistribuidor, 35},
    {T::toRetornoCustasEdital, 36},
    {T::toRetornoTarifaEmissaoBoletoEnvioDuplicata, 37},
    {T::toRetornoTarifaInstrucao, 38},
    {T::toRetornoTarifaOcorrencias, 39},
    {T::toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, 40},
    {T::toRetornoDebitoMensalTarifasExtradoPosicao, 41},
    {T::toRetornoDebitoMensalTarifasOutrasInstrucoes, 42},
    {T::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, 43},
    {T::toRetornoDebitoMensalTarifasOutrasOcorrencias, 44},
    {T::toRetornoDebitoMensalTarifasProtestos, 45},
    {T::toRetornoDebitoMensalTarifasSustacaoProtestos, 46},
    {T::toRetornoBaixaTransferenciaParaDesconto, 47},
    {T::toRetornoCustasSustacaoJudicial, 48},
    {T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, 51},
    {T::toRetornoTarifaMensalBaixasCarteira, 52},
    {T::toRetornoTarifaMensalBaixasBancosCorrespCarteira, 53},
    {T::toRetornoTarifaMensalLiquidacoesCarteira, 54},
    {T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, 55},
    {T::toRetornoCustasIrregularidade, 56},
    {T::toRetornoInstrucaoCancelada, 57},
    {T::toRetornoBaixaCreditoCCAtravesSispag, 59},
    {T::toRetornoEntradaRejeitadaCarne, 60},
    {T::toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, 61},
    {T::toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, 62},
    {T::toRetornoTituloSustadoJudicialmente, 63},
    {T::toRetornoEntradaConfirmadaRateioCredito, 64},
    {T::toRetornoChequePendenteCompensacao, 65},
    {T::toRetornoChequeDevolvido, 69},
    {T::toRetornoEntradaRegistradaAguardandoAvaliacao, 71},
    {T::toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, 72},
    {T::toRetornoConfirmacaoEntradaCobrancaSimples, 73},
    {T::toRetornoInstrucaoNegativacaoExpressaRejeitada, 74},
    {T::toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, 75},
    {T::toRetornoChequeCompensado, 76},
    {T::toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, 77},
    {T::toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, 78},
    {T::toRetornoNegativacaoExpressaInformacional, 79},
    {T::toRetornoConfEntradaNegativacaoExpressaTarifa, 80},
    {T::toRetornoConfCancelamentoNegativacaoExpressaTarifa, 82},
    {T::toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, 83},
    {T::toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, 85},
    {T::toRetornoTarifaEmailCobrancaAtivaEletronica, 86},
    {T::toRetornoTarifaSMSCobrancaAtivaEletronica, 87},
    {T::toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, 88},
    {T::toRetornoTarifaMensalEmailCobrancaAtivaEletronica, 89},
    {T::toRetornoTarifaMensalSMSCobrancaAtivaEletronica, 90},
    {T::toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, 91},
    {T::toRetornoTarifaMensalCancelamentoNegativacaoExpressa, 92},
    {T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, 93},
};

constexpr std::pair<int, std::string_view> kDescricaoDoCodigo[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação Normal"},
    {7, "07-Baixa Simples"},
};

constexpr std::pair<int, T> kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarUsoEmpresa},
    {8, T::toRemessaAlterarSeuNumero},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtesto},
    {11, T::toRemessaProtestoFinsFalimentares},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {30, T::toRemessaExcluirSacadorAvalista},
    {31, T::toRemessaOutrasAlteracoes},
    {34, T::toRemessaBaixaporPagtoDiretoCedente},
    {35, T::toRemessaCancelarInstrucao},
    {37, T::toRemessaAlterarVencimentoSustarProtesto},
    {38, T::toRemessaCedenteDiscordaSacado},
    {47, T::toRemessaCedenteSolicitaDispensaJuros},
};

using F = TFormatoCampoCNAB;

constexpr TCampoCNAB kHeaderRetorno400[] = {
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Numero},
    {"DataGravacao", 95, 6, F::Data},
};

constexpr TCampoCNAB kDetalheRetorno400[] = {
    {"TipoRegistro", 1, 1, F::Texto},
    {"Agencia", 24, 4, F::Texto},
    {"Conta", 28, 10, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"NossoNumero", 71, 10, F::Texto},
    {"NossoNumeroCompleto", 71, 11, F::Texto},
    {"Carteira", 87, 3, F::Texto},
    {"Ocorrencia", 90, 2, F::Numero},
    {"DataOcorrencia", 92, 6, F::Data},
    {"NumeroDocumento", 98, 10, F::Texto},
    {"Vencimento", 119, 6, F::Data},
    {"ValorDocumento", 125, 13, F::Numero},
    {"ValorRecebido", 160, 13, F::Numero},
    {"DataCredito", 173, 6, F::Data},
    {"NomeSacado", 182, 40, F::Texto},
    {"CNPJCPFSacado", 227, 14, F::Texto},
    {"MotivoRecusa", 241, 140, F::Texto},
};

constexpr TCampoCNAB kHeader400[] = {
    {"Identificacao", 1, 11, F::Texto, "01REMESSA01"},
    {"Servico", 12, 15, F::Texto, "COBRANCA"},
    {"", 27, 20, F::Texto},
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Numero, "077"},
    {"NomeBanco", 80, 15, F::Texto, "INTER"},
    {"DataGravacao", 95, 6, F::Texto},
    {"", 101, 10, F::Texto},
    {"NumeroRemessa", 111, 7, F::Numero},
    {"", 118, 277, F::Texto},
    {"Sequencia", 395, 6, F::Numero, "000001"},
};

constexpr TCampoCNAB kDetalhe400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "1"},
    {"", 2, 19, F::Texto},
    {"Carteira", 21, 3, F::Texto},
    {"Agencia", 24, 4, F::Texto, "0001"},
    {"Conta", 28, 10, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"", 63, 3, F::Texto},
    {"CodigoMulta", 66, 1, F::Texto},
    {"ValorMulta", 67, 13, F::Numero},
    {"PercentualMulta", 80, 4, F::Numero},
    {"DataMulta", 84, 6, F::Texto},
    {"NossoNumero", 90, 11, F::Texto},
    {"", 101, 8, F::Texto},
    {"Ocorrencia", 109, 2, F::Texto, "01"},
    {"NumeroDocumento", 111, 10, F::Texto},
    {"Vencimento", 121, 6, F::Texto},
    {"ValorDocumento", 127, 13, F::Numero},
    {"DiasLimite", 140, 2, F::Numero},
    {"", 142, 6, F::Texto},
    {"EspecieDoc", 148, 2, F::Texto},
    {"Aceite", 150, 1, F::Texto, "N"},
    {"", 151, 9, F::Texto},
    {"CodigoMora", 160, 1, F::Texto},
    {"ValorMoraDia", 161, 13, F::Texto},
    {"TaxaMora", 174, 4, F::Texto},
    {"DataMora", 178, 6, F::Texto},
    {"CodigoDesconto", 184, 1, F::Texto},
    {"ValorDesconto", 185, 13, F::Numero},
    {"", 198, 4, F::Texto, "0000"},
    {"DataDesconto", 202, 6, F::Texto},
    {"ValorAbatimento", 208, 13, F::Numero},
    {"TipoSacado", 221, 2, F::Texto},
    {"CNPJCPFSacado", 223, 14, F::Texto},
    {"NomeSacado", 237, 40, F::Texto},
    {"EnderecoSacado", 277, 40, F::Texto},
    {"CEPSacado", 317, 8, F::Texto},
    {"Mensagem", 325, 70, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TCampoCNAB kAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "3"},
    {"EmailSacado", 2, 50, F::Texto},
    {"", 52, 10, F::Texto},
    {"TipoAvalista", 62, 2, F::Texto},
    {"CNPJCPFAvalista", 64, 14, F::Texto},
    {"NomeAvalista", 78, 60, F::Texto},
    {"EnderecoAvalista", 138, 60, F::Texto},
    {"BairroAvalista", 198, 45, F::Texto},
    {"CEPAvalista", 243, 8, F::Texto},
    {"CidadeAvalista", 251, 30, F::Texto},
    {"UFAvalista", 281, 2, F::Texto},
    {"", 283, 112, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TCampoCNAB kTrailer400[] = {
    {"TipoRegistro", 1, 1, F::Texto, "9"},
    {"QuantidadeRegistros", 2, 6, F::Numero},
    {"", 8, 387, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

int64_t Centavos(Currency valor) { return (valor.Raw() + (valor.Raw() < 0 ? -50 : 50)) / 100; }

// A number times 100 to the nearest integer, halves to even.
int64_t CemVezes(double valor) { return static_cast<int64_t>(std::nearbyint(valor * 100)); }

std::string Zeros(int64_t valor, size_t largura) {
  std::string texto = std::to_string(valor);
  return texto.size() >= largura ? texto : std::string(largura - texto.size(), '0') + texto;
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoInter(TVozuBanco* owner) { return std::make_unique<TVozuBancoInter>(owner); }

TVozuBancoInter::TVozuBancoInter(TVozuBanco* owner) : TVozuBancoClass(owner) {
  Numero = 77;
  Digito = 9;
  Nome = "INTER";
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 9;
  TamanhoCarteira = 3;
  CodigosMoraAceitos = "012";
}

std::string TVozuBancoInter::DefineLocalPagamento() { return "Pagavel em qualquer banco até o vencimento."; }

int TVozuBancoInter::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string&, const std::string&) {
  TamanhoMaximoNossoNum = carteira == kCarteiraOnze ? 11 : 10;
  return TamanhoMaximoNossoNum;
}

std::string TVozuBancoInter::DigitoNossoNumero(TVozuTitulo* titulo) {
  const std::string nosso = titulo->GetNossoNumero();
  TVozuCalcDigito& calc = CalcDigito();
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.PesoInicial = 2;
  calc.PesoFinal = 1;
  calc.Documento = Cedente()->Agencia() + titulo->Carteira() + PadLeft(nosso, TamanhoMaximoNossoNum, '0');
  calc.Calcular();
  return std::to_string(calc.Digito);
}

std::string TVozuBancoInter::ComporCampoLivre(TVozuTitulo* titulo) {
  const std::string nosso = PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0');
  std::string campo = Cedente()->Agencia() + titulo->Carteira() + PadLeft(Cedente()->CodigoCedente, 7, '0') + nosso;
  if (titulo->Carteira() != kCarteiraOnze) campo += DigitoNossoNumero(titulo);
  return campo;
}

std::string TVozuBancoInter::ComporCodigoBarras(TVozuTitulo* titulo) {
  if (NumeroOuZero(titulo->GetNossoNumero()) == 0)
    throw vero::rtl::Exception("Banco " + Nome + " Nosso Número não Informado");
  return TVozuBancoClass::ComporCodigoBarras(titulo);
}

std::string TVozuBancoInter::FormataNossoNumero(TVozuTitulo* titulo) {
  const std::string n = PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0');
  const TVozuCedente* c = Cedente();
  const std::string digito = titulo->Carteira() == kCarteiraOnze ? n.substr(10, 1) : DigitoNossoNumero(titulo);
  return c->Agencia() + c->AgenciaDigito + "/" + titulo->Carteira() + "/" + n.substr(0, 10) + "-" + digito;
}

std::string TVozuBancoInter::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + c->AgenciaDigito + "/" + c->Conta();
}

TVozuTipoOcorrencia TVozuBancoInter::TipoOcorrenciaDoCodigo(int codigo) {
  for (const auto& [c, tipo] : kRetornoDoCodigo)
    if (c == codigo) return tipo;
  return T::toTipoOcorrenciaNenhum;
}

std::string TVozuBancoInter::CodigoDoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  for (const auto& [t, codigo] : kCodigoDoTipo)
    if (t == tipo) return Zeros(codigo, 2);
  return "02";
}

std::string TVozuBancoInter::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const int64_t codigo = NumeroOuZero(CodigoDoTipoOcorrencia(tipo));
  for (const auto& [c, texto] : kDescricaoDoCodigo)
    if (c == codigo) return std::string(texto);
  return {};
}

TVozuTipoOcorrencia TVozuBancoInter::TipoOcorrenciaRemessaDoCodigo(int codigo) {
  for (const auto& [c, tipo] : kRemessaDoCodigo)
    if (c == codigo) return tipo;
  return T::toRemessaRegistrar;
}

std::string TVozuBancoInter::MontarHeaderRemessa240(int) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

void TVozuBancoInter::ProcessarRetorno240(const std::vector<std::string>&) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

void TVozuBancoInter::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  if (NumeroOuPadrao(LerCampoCNAB(kHeaderRetorno400, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  const std::string nomeCedente = vero::rtl::Trim(LerCampoCNAB(kHeaderRetorno400, "NomeCedente", l0));
  boleto->DataArquivo = LerDataCNAB(kHeaderRetorno400, "DataGravacao", l0);
  boleto->ListadeBoletos()->Clear();
  const TLayoutCNAB d = kDetalheRetorno400;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (LerCampoCNAB(d, "TipoRegistro", linha) != "1") continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    if (boleto->LeCedenteRetorno) {
      c->Nome = nomeCedente;
      c->SetAgencia(LerCampoCNAB(d, "Agencia", linha));
      c->SetConta(LerCampoCNAB(d, "Conta", linha));
    }
    t->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    t->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    t->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    t->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", linha)));
    if (t->OcorrenciaOriginal()->Tipo == T::toRetornoRegistroRecusado)
      t->DescricaoMotivoRejeicaoComando.push_back(LerCampoCNAB(d, "MotivoRecusa", linha));
    t->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    t->EspecieDoc = "DM";
    if (LerNumeroCNAB(d, "Vencimento", linha) != 0) t->SetVencimento(LerDataCNAB(d, "Vencimento", linha));
    t->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    t->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    const bool completo = boleto->LerNossoNumeroCompleto || t->Carteira() == kCarteiraOnze;
    t->SetNossoNumero(LerCampoCNAB(d, completo ? "NossoNumeroCompleto" : "NossoNumero", linha));
    t->Sacado()->NomeSacado = LerCampoCNAB(d, "NomeSacado", linha);
    t->Sacado()->CNPJCPF = vero::rtl::Trim(LerCampoCNAB(d, "CNPJCPFSacado", linha));
    if (LerNumeroCNAB(d, "DataCredito", linha) != 0) t->DataCredito = LerDataCNAB(d, "DataCredito", linha);
  }
}

void TVozuBancoInter::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  NumeroRemessa = numeroRemessa;
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kHeader400, 400,
                                                         {
                                                             {"NomeCedente", Cedente()->Nome},
                                                             {"DataGravacao", FormatarData("ddmmyy", vero::rtl::Now())},
                                                             {"NumeroRemessa", static_cast<int64_t>(numeroRemessa)},
                                                         })));
}

void TVozuBancoInter::MontarDetalheRemessa400(TVozuTitulo* t, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = t->Sacado();
  const bool mora = t->ValorMoraJuros > 0;
  const std::string codigoMora = !mora ? "0" : t->CodigoMoraJuros == TVozuCodigoJuros::cjValorDia ? "1" : "2";
  const std::string valorMora = mora ? std::to_string(CemVezes(t->ValorMoraJuros)) : "0";
  static constexpr const char* kDesconto[] = {"0", "1", "4", "2", "3", "5", "6"};
  const auto ordinalDesconto = static_cast<size_t>(t->TipoDesconto);
  const std::string codigoDesconto = ordinalDesconto < std::size(kDesconto) ? kDesconto[ordinalDesconto] : "0";
  const std::string pessoa =
      s->Pessoa == TVozuPessoa::pFisica ? "01" : s->Pessoa == TVozuPessoa::pJuridica ? "02" : "99";
  const std::string especie = t->EspecieDoc == "DM" ? "01" : t->EspecieDoc;
  int64_t dias = 0;
  if (t->DataLimitePagto >= t->Vencimento()) dias = std::llround(t->DataLimitePagto - t->Vencimento());
  if (dias != 30 && dias != 60) dias = 0;
  std::string mensagem;
  for (const std::string& linha : t->Mensagem) mensagem += linha + " ";
  mensagem = mensagem.substr(0, 70);
  const std::string carteira = vero::rtl::Trim(t->Carteira());
  std::string digito;
  if (carteira == kCarteiraOnze) {
    t->SetNossoNumero("0");
    digito = "0";
  } else {
    digito = DigitoNossoNumero(t);
  }
  const std::string nosso = PadLeft(t->GetNossoNumero() + digito, 11, '0').substr(0, 11);
  const bool multa = t->PercentualMulta > 0;
  const std::string endereco = RemoverEspacosDuplos(
      TiraAcentos(s->Logradouro + " " + s->Numero + " " + s->Complemento + " " + s->Bairro + " " + s->Cidade + " " + s->UF));
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      kDetalhe400, 400,
      {
          {"Carteira", carteira},
          {"Conta", PadLeft(c->Conta() + c->ContaDigito, 10, '0')},
          {"SeuNumero", t->SeuNumero},
          {"CodigoMulta", !multa ? "0" : t->MultaValorFixo ? "1" : "2"},
          {"ValorMulta", t->MultaValorFixo ? CemVezes(t->PercentualMulta) : int64_t{0}},
          {"PercentualMulta", t->MultaValorFixo ? int64_t{0} : CemVezes(t->PercentualMulta)},
          {"DataMulta", t->DataMulta > 0 && multa ? FormatarData("ddmmyy", t->DataMulta) : "000000"},
          {"NossoNumero", nosso},
          {"NumeroDocumento", t->NumeroDocumento},
          {"Vencimento", FormatarData("ddmmyy", t->Vencimento())},
          {"ValorDocumento", Centavos(t->ValorDocumento())},
          {"DiasLimite", dias},
          {"EspecieDoc", PadLeft(especie, 2, ' ').substr(0, 2)},
          {"CodigoMora", codigoMora},
          {"ValorMoraDia", PadLeft(codigoMora == "1" ? valorMora : "0", 13, '0')},
          {"TaxaMora", PadLeft(codigoMora == "2" ? valorMora : "0", 4, '0')},
          {"DataMora", PadLeft(mora ? DataMoraJuros(t, "ddmmyy") : "", 6, '0')},
          {"CodigoDesconto", codigoDesconto},
          {"ValorDesconto", Centavos(t->ValorDesconto)},
          {"DataDesconto", PadLeft(t->ValorDesconto > Currency() ? FormatarData("ddmmyy", t->DataDesconto) : "", 6, '0')},
          {"ValorAbatimento", Centavos(t->ValorAbatimento)},
          {"TipoSacado", pessoa},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 14, '0')},
          {"NomeSacado", TiraAcentos(s->NomeSacado)},
          {"EnderecoSacado", endereco},
          {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, '0')},
          {"Mensagem", mensagem},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  if (s->Email.empty() && a->CNPJCPF.empty()) return;
  TValoresCNAB valores{{"EmailSacado", s->Email}, {"Sequencia", static_cast<int64_t>(remessa.size()) + 1}};
  if (!a->CNPJCPF.empty()) {
    const TValoresCNAB avalista{
        {"TipoAvalista", a->Pessoa == TVozuPessoa::pFisica ? "01" : "02"},
        {"CNPJCPFAvalista", PadLeft(OnlyCPFCNPJAlphaNum(a->CNPJCPF), 14, '0')},
        // Right-aligned, as the bank reads it.
        {"NomeAvalista", PadLeft(TiraAcentos(a->NomeAvalista), 60, ' ')},
        {"EnderecoAvalista", RemoverEspacosDuplos(TiraAcentos(a->Logradouro + " " + a->Numero + " " + a->Complemento))},
        {"BairroAvalista", a->Bairro},
        {"CEPAvalista", PadLeft(OnlyNumber(a->CEP), 8, '0')},
        {"CidadeAvalista", a->Cidade},
        {"UFAvalista", a->UF},
    };
    for (const auto& v : avalista) valores.push_back(v);
  }
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kAvalista400, 400, valores)));
}

void TVozuBancoInter::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  const auto linhas = static_cast<int64_t>(remessa.size());
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(kTrailer400, 400, {{"QuantidadeRegistros", linhas - 1}, {"Sequencia", linhas + 1}})));
}

// The name is always this bank's, even over one the user set; the folder
// is joined with this platform's separator.
std::string TVozuBancoInter::NomeArquivoRemessa() {
  TVidoZizave* boleto = VidoZizave();
  NumeroRemessa = boleto->NumeroArquivo;
  boleto->NomeArqRemessa = "CI400_001_" + Zeros(NumeroRemessa, 7) + ".rem";
  return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
}

}  // namespace vero::boleto
