/*
 * Writes CNAB 400 remittances for Sisprime, reads its CNAB 400 returns, and composes a title's
 * check digit, free field and printed numbers. On the way out, values given by field name are set
 * into the columns of a 400-character record, and the records collect in the remessa vector. That
 * vector's size supplies the sequence numbers, so the header has to go in before the titles. On
 * the way back, similar column tables cut up the lines, and the results fill the component's title
 * list. The check digit serves both the printed number and the detail record. CNAB 240 remittances
 * are refused with an exception.
 */
#include "boleto/banks/VozuBancoSisprime.h"

#include <algorithm>

#include "boleto/banks/tabelas/VozuBancoSisprimeOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// Differences from the standard header, matched by field name. The two numbers are the first
// column, counted from 1, and the width: "Sistema" fills 109 and 110, and "NumeroRemessa" follows
// at once from 111 to 117. A closing text such as "084" is a constant that the caller does not
// pass.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"Banco", 77, 3, F::Numero, "084"}),
    IncluirCampo({"Sistema", 109, 2, F::Texto, "MX"}),
    IncluirCampo({"NumeroRemessa", 111, 7, F::Numero}),
};
// The static is built on the first call and then reused, as in Detalhe400 below. The constructor
// registers both functions by address, so building waits until a record is needed.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Sisprime", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

// Neighbouring fields have to move together, since their columns touch: district 335 to 354, city
// 355 to 392, state 393 and 394, just before the sequence number at 395. Removing ValorIOF leaves
// a gap between the discount, which ends at 192, and the rebate, which starts at 206. DataDesconto
// is a text field because a missing date is written as six zeros. Protesto holds two halves of two
// digits, the code and then the days.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("ValorIOF"),
    TrocarCampo({"ValorDocumento", 127, 13, F::Numero}),
    TrocarCampo({"Aceite", 150, 1, F::Texto, "N"}),
    TrocarCampo({"DataDesconto", 174, 6, F::Texto}),
    TrocarCampo({"ValorDesconto", 180, 13, F::Numero}),
    TrocarCampo({"ValorAbatimento", 206, 13, F::Numero}),
    TrocarCampo({"BairroSacado", 335, 20, F::Texto}),
    TrocarCampo({"CidadeSacado", 355, 38, F::Texto}),
    TrocarCampo({"UFSacado", 393, 2, F::Texto}),
    IncluirCampo({"Zero21", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"Agencia", 25, 5, F::Numero}),
    IncluirCampo({"Conta", 30, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"BancoDebito", 63, 3, F::Numero, "084"}),
    IncluirCampo({"CodigoMulta", 66, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 67, 4, F::Numero}),
    IncluirCampo({"NossoNumero", 71, 11, F::Texto}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"EmissaoBoleto", 93, 1, F::Numero}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Protesto", 157, 4, F::Numero}),
    IncluirCampo({"ValorMora", 161, 13, F::Numero}),
};
// The names used in MontarDetalheRemessa400 have to match the fields of the standard record after
// these differences.
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Sisprime", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// The message record has no standard: up to four lines of 80.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem1", 2, 80, F::Texto},
    {"Mensagem2", 82, 80, F::Texto},
    {"Mensagem3", 162, 80, F::Texto},
    {"Mensagem4", 242, 80, F::Texto},
    {"", 322, 73, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The return's header and detail: the fields read.
constexpr TCampoCNAB kRetornoHeader400[] = {
    {"CodigoEmpresa", 27, 20, F::Texto},
    {"NomeCedente", 47, 30, F::Texto},
    {"Banco", 77, 3, F::Texto},
    {"DataArquivo", 95, 6, F::Texto},
    {"NumeroArquivo", 109, 5, F::Texto},
    {"DataCreditoLanc", 380, 6, F::Texto},
};
// The fields are read as text, so that blanks reach ProcessarRetorno400, which decides what they
// mean. CPF and CNPJ overlap on purpose: both end at column 17, and the reader takes one or the
// other by TipoInscricao. Motivos is five codes of two characters side by side.
constexpr TCampoCNAB kRetornoDetalhe400[] = {
    {"TipoRegistro", 1, 1, F::Texto},
    {"TipoInscricao", 2, 2, F::Texto},
    {"CPF", 7, 11, F::Texto},
    {"CNPJ", 4, 14, F::Texto},
    {"Carteira", 22, 3, F::Texto},
    {"Agencia", 26, 4, F::Texto},
    {"Conta", 30, 7, F::Texto},
    {"ContaDigito", 37, 1, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"NossoNumero", 71, 11, F::Texto},
    {"Ocorrencia", 109, 2, F::Texto},
    {"DataOcorrencia", 111, 6, F::Texto},
    {"NumeroDocumento", 117, 10, F::Texto},
    {"Vencimento", 147, 6, F::Texto},
    {"ValorDocumento", 153, 13, F::Texto},
    {"ValorDespesaCobranca", 176, 13, F::Texto},
    {"ValorOutrasDespesas", 189, 13, F::Texto},
    {"ValorIOF", 215, 13, F::Texto},
    {"ValorAbatimento", 228, 13, F::Texto},
    {"ValorDesconto", 241, 13, F::Texto},
    {"ValorRecebido", 254, 13, F::Texto},
    {"ValorMoraJuros", 267, 13, F::Texto},
    {"ValorOutrosCreditos", 280, 13, F::Texto},
    {"Aceite", 295, 1, F::Texto},
    {"DataCredito", 296, 6, F::Texto},
    {"Motivos", 319, 10, F::Texto},
};

// Pads on the left with zeros, so 7 in a width of 2 gives "07".
std::string ComZeros(int64_t numero, int largura) { return PadLeft(std::to_string(numero), largura, '0'); }

// Takes a date as DDMMYY and puts in the slashes the parser's mask expects: "050324" becomes
// "05/03/24". The 0 is the default for text that is no date, so a field of zeros or blanks gives
// an empty date rather than an error.
TDateTime DataRetorno(const std::string& grupo) {
  return TextoParaDataHoraDef(grupo.substr(0, 2) + "/" + grupo.substr(2, 2) + "/" + grupo.substr(4, 2), 0,
                              "DD/MM/YY");
}

// A two-character code of a return: two blanks read as "00"; anything else
// must be a number.
std::string CodigoRetorno(const std::string& par) { return par == "  " ? std::string("00") : par; }
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoSisprime(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoSisprime>(owner);
}

// Numero is also what ProcessarRetorno400 compares with the bank field of a return, where 84
// appears as "084". The carteira has two characters here, although the detail record gives it a
// numeric field of three.
TVozuBancoSisprime::TVozuBancoSisprime(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasSisprime);
  static constexpr TLayoutsCNAB kLayouts{.Header400 = &Header400, .Detalhe400 = &Detalhe400};
  DefinirLayoutsCNAB(kLayouts);
  Numero = 84;
  Digito = 1;
  Nome = "SISPRIME";
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
}

// PesoFinal is set after CalculoPadrao so that the standard setup does not replace the limit of 7.
// The digit is 11 less the remainder, which is one character only for remainders 2 to 10: a
// remainder of 4 gives "7". A remainder of 1 would give 10 and is written "P"; 0 would give 11 and
// is written "0". The carteira is part of the sum, so changing it changes the digit.
std::string TVozuBancoSisprime::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoFinal = 7;
  calc.Documento = titulo->Carteira() + titulo->GetNossoNumero();
  calc.Calcular();
  if (calc.Resto == 1) return "P";
  if (calc.Resto == 0) return "0";
  return std::to_string(11 - calc.Resto);
}

// The free field of a bar code has 25 positions: 4 of branch, 2 of carteira, 11 of nosso número, 7
// of account and the final "0". Carteira and nosso número are joined as they stand, so they must
// already have their full length. Of a longer account the last seven characters count: "12345678"
// gives "2345678", while "123" gives "0000123".
std::string TVozuBancoSisprime::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string& conta = c->Conta();
  const std::string ultimos = conta.size() > 7 ? conta.substr(conta.size() - 7) : conta;
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + titulo->Carteira() + titulo->GetNossoNumero() +
         PadLeft(ultimos, 7, '0') + "0";
}

// Printed as carteira/number-digit; the digit is calculated anew at each call, so it follows a
// changed carteira or number.
std::string TVozuBancoSisprime::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

// Takes the assignor through the title's own component rather than through the bank object, as
// MontarDetalheRemessa400 does too.
std::string TVozuBancoSisprime::FormataCodigoCedente(TVozuTitulo* titulo) {
  const TVozuCedente* c = titulo->VidoZizave()->Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + c->Conta() + "-" + c->ContaDigito;
}

// Appends one record and sets no sequence number by hand. The bank number is not passed either,
// because the layout holds it as a constant.
void TVozuBancoSisprime::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  // The date of writing, also when the component's file date is set.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"CodigoCedente", c->CodigoCedente},
                                                             {"NomeCedente", c->Nome},
                                                             {"NomeBanco", Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                             {"NumeroRemessa", numeroRemessa},
                                                         })));
}

// Gathers the codes and dates first, then appends one detail record and, for a title with
// messages, a second record. The check on the days throws before the first append, so a refused
// title leaves remessa as it was.
void TVozuBancoSisprime::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = titulo->VidoZizave()->Cedente();
  const TVozuSacado* s = titulo->Sacado();

  std::string nossoNumero = titulo->GetNossoNumero(), digito;
  const std::string preenchido = PadLeft(OnlyNumber(nossoNumero), 11, '0');
  if (c->ResponEmissao == TVozuResponEmissao::tbBancoEmite && vero::rtl::StrToIntDef(preenchido, 0) == 0) {
    nossoNumero = preenchido;
    digito = "0";
  } else {
    // An empty number takes "0" directly; the calculation would otherwise run over the carteira
    // alone and give a digit for no number.
    digito = nossoNumero.empty() ? std::string("0") : DigitoNossoNumero(titulo);
  }

  // Pairs the occurrence asked for with the bank's two-digit instruction code. A new instruction
  // needs just a new pair here.
  static constexpr std::pair<TVozuTipoOcorrencia, int> kInstrucoes[] = {
      {T::toRemessaBaixar, 2},
      {T::toRemessaProtestoFinsFalimentares, 3},
      {T::toRemessaConcederAbatimento, 4},
      {T::toRemessaCancelarAbatimento, 5},
      {T::toRemessaAlterarVencimento, 6},
      {T::toRemessaAlterarControleParticipante, 7},
      {T::toRemessaAlterarNumeroControle, 8},
      {T::toRemessaProtestar, 9},
      {T::toRemessaCancelarInstrucaoProtestoBaixa, 18},
      {T::toRemessaCancelarInstrucaoProtesto, 19},
      {T::toRemessaAlterarValorTitulo, 20},
      {T::toRemessaTransferenciaCarteira, 23},
      {T::toRemessaDevTransferenciaCarteira, 24},
      {T::toRemessaOutrasOcorrencias, 31},
  };
  // A type that is not in the table leaves the code at 1, so an instruction without a pair goes
  // out under that code and raises no error.
  int ocorrencia = 1;
  for (const auto& [tipo, codigo] : kInstrucoes)
    if (titulo->OcorrenciaOriginal()->Tipo == tipo) ocorrencia = codigo;

  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
      {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"Outros", "99"},
  };
  // A kind that is not in the table goes out as given, so a title that already carries a code such
  // as "01" keeps it. The comparison trims blanks but respects case: "dm" is not found.
  std::string especie = titulo->EspecieDoc;
  for (const auto& [nome, codigo] : kEspecies)
    if (Trim(titulo->EspecieDoc) == nome) especie = std::string(codigo);

  // Protest or negativation: the code given, or one chosen from the title's days.
  int64_t protesto = NumeroOuZero(Trim(titulo->Instrucao1));
  // Protest comes before negativation: a title with days for both gets a protest code. That is 1
  // for calendar days and 2 for the other way of counting; negativation gets 7, and a title with
  // neither gets 3.
  if (protesto == 0) {
    if (titulo->DiasDeProtesto() > 0)
      protesto = titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos ? 1 : 2;
    else if (titulo->DiasDeNegativacao() > 0)
      protesto = 7;
    else
      protesto = 3;
  }
  // Days run from the due date to the protest or negativation date; code 2 counts business days.
  // With code 1 and dates ten days apart, the field becomes "0110". Codes 3 and 99 are kept with
  // zero days, and a code outside this list is written as 0, giving "0000".
  int64_t dias = 0;
  switch (protesto) {
    case 1: dias = DiasEntre(titulo->Vencimento(), titulo->DataProtesto()); break;
    case 2: dias = ContarDiasUteis(titulo->Vencimento(), titulo->DataProtesto()); break;
    case 7: dias = DiasEntre(titulo->Vencimento(), titulo->DataNegativacao()); break;
    case 3:
    case 99: break;
    default: protesto = 0; break;
  }
  // Both ends are allowed: 5 and 55 pass, 4 and 56 throw. A protest date equal to the due date
  // gives 0 days and is refused as well.
  if ((protesto == 1 || protesto == 2 || protesto == 7) && (dias < 5 || dias > 55))
    throw vero::rtl::Exception("O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias");

  // Discount dates before 2000, an unset one among them, count as no discount date and are written
  // as "000000".
  const TDateTime inicio2000 = vero::rtl::EncodeDate(2000, 1, 1);
  // Counts the lines already there, header included: with just the header present, the first title
  // is number 2.
  const int sequencia = static_cast<int>(remessa.size()) + 1;
  // The fine is sent as a percentage in hundredths, so 2% fills the four digits as "0200", and
  // code "2" goes with it when it is above zero. Fields left out of this list, such as
  // BancoDebito, take their constant from the layout.
  std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Carteira", NumeroOuZero(Trim(titulo->Carteira()))},
          {"Agencia", NumeroOuZero(OnlyNumber(c->Agencia()))},
          {"Conta", NumeroOuZero(OnlyNumber(c->Conta()))},
          {"ContaDigito", c->ContaDigito},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
          {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", digito},
          {"EmissaoBoleto", titulo->CarteiraEnvio == TVozuCarteiraEnvio::tceCedente ? "2" : "1"},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", CentavosParCNAB(titulo->ValorDocumento())},
          {"EspecieDoc", especie},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Protesto", ComZeros(protesto, 2) + ComZeros(dias, 2)},
          {"ValorMora", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", titulo->DataDesconto < inicio2000 ? std::string("000000")
                                                             : FormatarData("ddmmyy", titulo->DataDesconto)},
          {"ValorDesconto", CentavosParCNAB(titulo->ValorDesconto)},
          {"ValorAbatimento", CentavosParCNAB(titulo->ValorAbatimento)},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"CEPSacado", s->CEP},
          {"BairroSacado", s->Bairro},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"Sequencia", sequencia},
      });
  remessa.push_back(MaiusculasRemessa(registro));
  if (!titulo->Mensagem.empty()) {
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kMensagem400, 400,
                                                           {
                                                               {"Mensagem1", LinhaOuVazia(titulo->Mensagem, 0)},
                                                               {"Mensagem2", LinhaOuVazia(titulo->Mensagem, 1)},
                                                               {"Mensagem3", LinhaOuVazia(titulo->Mensagem, 2)},
                                                               {"Mensagem4", LinhaOuVazia(titulo->Mensagem, 3)},
                                                               {"Sequencia", sequencia + 1},
                                                           })));
  }
}

// Adds nothing of its own, so changes to the base's trailer reach this bank directly.
void TVozuBancoSisprime::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  TVozuBancoClass::MontarTrailerRemessa400(remessa);
}

std::string TVozuBancoSisprime::MontarHeaderRemessa240(int) {
  throw vero::rtl::Exception("CNAB 240 não implementado para esse Banco!");
}

// Checks the file, settles the assignor, empties the title list and then reads one title per
// detail line. An empty vector already throws at the first access.
void TVozuBancoSisprime::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const TLayoutCNAB h = kRetornoHeader400;
  const TLayoutCNAB d = kRetornoDetalhe400;
  const std::string& l0 = retorno.at(0);
  // The default of -1 makes a bank field that is no number fail the comparison too.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw EVidoZizave(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string codigoEmpresa = Trim(LerCampoCNAB(h, "CodigoEmpresa", l0));
  const std::string nome = Trim(TextoRetornoCNAB(LerCampoCNAB(h, "NomeCedente", l0)));
  boleto->NumeroArquivo = static_cast<int>(NumeroOuZero(LerCampoCNAB(h, "NumeroArquivo", l0)));
  boleto->DataArquivo = DataRetorno(LerCampoCNAB(h, "DataArquivo", l0));
  boleto->DataCreditoLanc = DataRetorno(LerCampoCNAB(h, "DataCreditoLanc", l0));

  // The assignor's data are taken from the second line, as the header has no branch or account. In
  // a file without one, the fields are read from an empty line. A registration type of 11 means a
  // CPF; other values are read as a CNPJ.
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const bool fisica = NumeroOuZero(LerCampoCNAB(d, "TipoInscricao", l1)) == 11;
  const std::string inscricao = LerCampoCNAB(d, fisica ? "CPF" : "CNPJ", l1);
  const std::string agencia = Trim(LerCampoCNAB(d, "Agencia", l1));
  const std::string conta = Trim(LerCampoCNAB(d, "Conta", l1));
  const std::string contaDigito = LerCampoCNAB(d, "ContaDigito", l1);

  ConfereCedenteRetorno(agencia, conta, "", false);
  // The assignor's code is filled with zeros to 20 before comparing: "12345" matches fifteen zeros
  // followed by 12345. With LeCedenteRetorno on, the comparison is skipped, because the file then
  // replaces the assignor's data. The file number and dates have been stored by this point, even
  // if this throws.
  if (!boleto->LeCedenteRetorno && codigoEmpresa != PadLeft(c->CodigoCedente, 20, '0'))
    throw EVidoZizave("Código da Empresa do arquivo inválido");
  // The kind has to be set before the number, since SetCNPJCPF may refuse a number that does not
  // fit it. It is set even when the rest of the assignor is left alone.
  c->SetTipoInscricao(fisica ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    try {
      c->SetCNPJCPF(inscricao);
    } catch (const vero::rtl::Exception&) {
      // A number the assignor's kind refuses leaves the one it had.
    }
    c->CodigoCedente = codigoEmpresa;
    c->Nome = nome;
    c->SetAgencia(agencia);
    // The detail table has no column for a branch digit, so a fixed "0" replaces the old one,
    // which belonged to the previous branch.
    c->AgenciaDigito = "0";
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
  }
  // Comes after the bank and company checks, so a file refused by them leaves the earlier titles
  // in the list.
  boleto->ListadeBoletos()->Clear();

  auto campo = [&d](const char* nome, const std::string& linha) { return LerCampoCNAB(d, nome, linha); };
  auto valor = [&](const char* nome, const std::string& linha) { return ValorRetornoCNAB(campo(nome, linha)); };
  // For these occurrences a first reason of "00" has a description of its own in the tables; for
  // the others it means that there is no reason.
  static constexpr int kPrimeiroMotivoSempre[] = {2, 6, 9, 10, 15, 17};
  // Skips the header and the last line, the trailer: of four lines, 1 and 2 are read. Writing i +
  // 1 on the left avoids a subtraction from an unsigned size.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    // Records of other types between the details are passed over without creating a title.
    if (campo("TipoRegistro", l) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(campo("SeuNumero", l));
    titulo->NumeroDocumento = TextoRetornoCNAB(campo("NumeroDocumento", l));
    // Blanks count as 0, but other text that is no number makes StrToInt throw, which ends the
    // reading of the whole file.
    const int ocorrencia = vero::rtl::StrToInt(CodigoRetorno(campo("Ocorrencia", l)));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    const T tipo = titulo->OcorrenciaOriginal()->Tipo;
    // Occurrence 19 carries its answer as a letter in the Aceite column instead of codes in
    // Motivos.
    if (ocorrencia == 19) {
      const std::string aceite = campo("Aceite", l);
      titulo->MotivoRejeicaoComando.push_back(aceite);
      titulo->DescricaoMotivoRejeicaoComando.push_back(aceite == "A" ? "A - Aceito" : "D - Desprezado");
    } else {
      const std::string motivos = campo("Motivos", l);
      const bool primeiroSempre = std::find(std::begin(kPrimeiroMotivoSempre), std::end(kPrimeiroMotivoSempre),
                                            ocorrencia) != std::end(kPrimeiroMotivoSempre);
      // Both lists grow together, so a reason and its description share an index. With
      // "1621000000" the pairs 16 and 21 are stored and the three zero pairs are dropped. With ten
      // zeros, occurrence 2 stores "00" with the table's text, and occurrence 3 stores "00" with
      // "Sem Motivo".
      for (size_t k = 0; k < 5; ++k) {
        const std::string par = CodigoRetorno(motivos.substr(2 * k, 2));
        const int motivo = vero::rtl::StrToInt(par);
        if (k == 0 && !primeiroSempre && motivo == 0) {
          titulo->MotivoRejeicaoComando.push_back("00");
          titulo->DescricaoMotivoRejeicaoComando.push_back("Sem Motivo");
          continue;
        }
        if (k > 0 && motivo == 0) continue;
        titulo->MotivoRejeicaoComando.push_back(par);
        titulo->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, motivo));
      }
    }
    titulo->DataOcorrencia = DataRetorno(campo("DataOcorrencia", l));
    const std::string vencimento = campo("Vencimento", l);
    // A day of "00" means that the return brings no due date, so the title's own is not touched.
    if (vencimento.substr(0, 2) != "00") titulo->SetVencimento(DataRetorno(vencimento));
    titulo->SetValorDocumento(valor("ValorDocumento", l));
    titulo->ValorIOF = valor("ValorIOF", l);
    titulo->ValorAbatimento = valor("ValorAbatimento", l);
    titulo->ValorDesconto = valor("ValorDesconto", l);
    titulo->ValorMoraJuros = valor("ValorMoraJuros", l).ToDouble();
    titulo->ValorOutrosCreditos = valor("ValorOutrosCreditos", l);
    titulo->ValorRecebido = valor("ValorRecebido", l);
    // Eleven characters, 71 to 81, without the check digit; DigitoNossoNumero works it out again
    // when it is needed.
    titulo->SetNossoNumero(campo("NossoNumero", l));
    titulo->SetCarteira(campo("Carteira", l));
    titulo->ValorDespesaCobranca = valor("ValorDespesaCobranca", l);
    titulo->ValorOutrasDespesas = valor("ValorOutrasDespesas", l);
    // Zeros or blanks leave DataCredito unset, as for a title not yet credited.
    if (NumeroOuZero(campo("DataCredito", l)) != 0) titulo->DataCredito = DataRetorno(campo("DataCredito", l));
  }
}

}  // namespace vero::boleto
