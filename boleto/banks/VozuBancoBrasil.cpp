/*
 * Builds the nosso número, free field, CNAB 400 and CNAB 240 records for bank 001 and reads both
 * kinds of return back into titles. The agreement's length steers nearly everything: with the
 * carteira it fixes the length of the number, whether a check digit follows and which detail
 * layout is used. In CNAB 400 the sequence comes from the size of the remittance vector. In CNAB
 * 240 it comes from counters kept in the object, which the header resets, the details advance and
 * the trailer consumes, so these must be called in that order. The readers compare the assignor
 * before replacing it.
 */
#include "boleto/banks/VozuBancoBrasil.h"

#include <algorithm>
#include <cmath>

#include "boleto/banks/tabelas/VozuBancoBrasilOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;
using vero::rtl::TDateTime;

namespace {

using F = TFormatoCampoCNAB;

// CNAB 400 detail: the head of the 7-character form, that of the forms of
// up to 6 characters, and the tail both share.
constexpr TCampoCNAB kDetalhe400Tipo7[] = {
    {"TipoRegistro", 1, 1, F::Numero, "7"},
    {"TipoCedente", 2, 2, F::Numero},
    {"CNPJCPFCedente", 4, 14, F::Numero},
    {"Agencia", 18, 4, F::Numero},
    {"AgenciaDigito", 22, 1, F::Texto},
    {"Conta", 23, 8, F::Numero},
    {"ContaDigito", 31, 1, F::Texto},
    {"Convenio", 32, 7, F::Texto},
    {"SeuNumero", 39, 25, F::Texto},
    {"NossoNumero", 64, 17, F::Numero},
    {"Zeros81", 81, 4, F::Numero, "0"},
    {"", 85, 3, F::Texto},
    {"IndicadorAvalista", 88, 1, F::Texto},
    {"", 89, 3, F::Texto},
    {"Variacao", 92, 3, F::Numero},
    {"Zeros95", 95, 7, F::Numero, "0"},
};
// Form for agreements of up to 6 characters. The agreement is one character shorter than in the
// other form, so what follows starts one position earlier, and the number has 11 characters with
// its digit in a field of its own. Both heads must end at 101, because the shared tail starts at
// 102.
constexpr TCampoCNAB kDetalhe400Tipo1[] = {
    {"TipoRegistro", 1, 1, F::Numero, "1"},
    {"TipoCedente", 2, 2, F::Numero},
    {"CNPJCPFCedente", 4, 14, F::Numero},
    {"Agencia", 18, 4, F::Numero},
    {"AgenciaDigito", 22, 1, F::Texto},
    {"Conta", 23, 8, F::Numero},
    {"ContaDigito", 31, 1, F::Texto},
    {"Convenio", 32, 6, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"NossoNumero", 63, 11, F::Texto},
    {"DigitoNossoNumero", 74, 1, F::Texto},
    {"Zeros75", 75, 4, F::Numero, "0"},
    {"", 79, 3, F::Texto},
    {"IndicadorAvalista", 82, 1, F::Texto},
    {"", 83, 3, F::Texto},
    {"Variacao", 86, 3, F::Numero},
    {"Zeros89", 89, 13, F::Numero, "0"},
};
// DataDesconto is text, not a date, because it can also carry "777777" or the days until
// write-off. ValorMora is a plain number because it is filled with hundredths already computed.
// DiasProtesto is text so that two blanks can go out.
constexpr TCampoCNAB kDetalhe400Comum[] = {
    {"TipoCobranca", 102, 5, F::Texto},
    {"Carteira", 107, 2, F::Texto},
    {"Comando", 109, 2, F::Numero},
    {"NumeroDocumento", 111, 10, F::Texto},
    {"Vencimento", 121, 6, F::Data},
    {"ValorDocumento", 127, 13, F::Centavos},
    {"Banco", 140, 3, F::Numero, "001"},
    {"AgenciaCobradora", 143, 4, F::Numero, "0"},
    {"", 147, 1, F::Texto},
    {"EspecieDoc", 148, 2, F::Numero},
    {"Aceite", 150, 1, F::Texto},
    {"DataDocumento", 151, 6, F::Data},
    {"Instrucoes", 157, 4, F::Texto},
    {"ValorMora", 161, 13, F::Numero},
    {"DataDesconto", 174, 6, F::Texto},
    {"ValorDesconto", 180, 13, F::Centavos},
    {"ValorIOF", 193, 13, F::Centavos},
    {"ValorAbatimento", 206, 13, F::Centavos},
    {"TipoSacado", 219, 2, F::Numero},
    {"CNPJCPFSacado", 221, 14, F::Numero},
    {"NomeSacado", 235, 37, F::Texto},
    {"", 272, 3, F::Texto},
    {"EnderecoSacado", 275, 40, F::Texto},
    {"BairroSacado", 315, 12, F::Texto},
    {"CEPSacado", 327, 8, F::Texto},
    {"CidadeSacado", 335, 15, F::Texto},
    {"UFSacado", 350, 2, F::Texto},
    {"Observacao", 352, 40, F::Texto},
    {"DiasProtesto", 392, 2, F::Texto},
    {"PagamentoParcial", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
// Follows the detail of a "01" command. CodigoMulta is "1" for a fixed amount, "2" for a
// percentage and "9" for no fine; the write-off days are text so that they can stay blank.
constexpr TCampoCNAB kMulta400[] = {
    {"TipoRegistro", 1, 3, F::Numero, "599"},
    {"CodigoMulta", 4, 1, F::Numero},
    {"DataMulta", 5, 6, F::Data},
    {"PercentualMulta", 11, 12, F::Numero},
    {"DiasBaixa", 23, 3, F::Texto},
    {"", 26, 369, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
// Written after the fine record when one of the title's instructions is "88".
constexpr TCampoCNAB kNegativacao400[] = {
    {"TipoRegistro", 1, 3, F::Numero, "508"},
    {"OrgaoNegativador", 4, 2, F::Numero},
    {"", 6, 395, F::Texto},
};

// These codes differ from those of CNAB 240: "DM" is "01" here and "02" in kEspecie240. A kind not
// listed leaves the field's value empty.
constexpr std::pair<std::string_view, std::string_view> kEspecie400[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
};

// Gives 7 as "07 - Outros Motivos".
std::string OutrosMotivos(int motivo) { return PadLeft(std::to_string(motivo), 2, '0') + " - Outros Motivos"; }
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoBrasil(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBrasil>(owner);
}

namespace {
// Declared ahead because the constructor needs it, while the definition has to wait for the CNAB
// 240 tables further down.
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

// The maximum length starts at 0 because it depends on the agreement: CalculaTamanhoNossoNumero
// works it out per title, and the return readers set the field themselves.
TVozuBancoBrasil::TVozuBancoBrasil(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBrasil);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 9;
  Nome = "Banco do Brasil";
  Numero = 1;
  TamanhoMaximoNossoNum = 0;
  TamanhoConta = 12;
  TamanhoAgencia = 4;
  TamanhoCarteira = 2;
  CodigosMoraAceitos = "123";
}

// A layout other than CNAB 240 gets the table of CNAB 400.
TTabelaOcorrenciasCNAB TVozuBancoBrasil::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  return layout == TVozuLayoutRemessa::c240 ? kOcorrenciasBrasil.Retorno240 : kOcorrenciasBrasil.Retorno400;
}

// Takes the agreement from the assignor and ignores the third argument. An empty agreement or
// carteira raises, since the length cannot be told without them. Examples: 6 characters on
// carteira "11" give 11, on "17" they give 5; 7 characters give 10.
int TVozuBancoBrasil::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                                const std::string&) {
  const std::string convenio = vero::rtl::Trim(Cedente()->Convenio);
  if (Cedente()->Convenio.empty())
    throw EVidoZizave(Nome + " requer que o Convênio do Cedente " + "seja informado.");
  const std::string k = vero::rtl::Trim(carteira);
  if (carteira.empty()) throw EVidoZizave(Nome + " requer que a carteira seja " + "informada antes do Nosso Número.");
  const size_t c = convenio.size();
  const size_t n = vero::rtl::Trim(nossoNumero).size();
  // Tested first because it overrides the lengths below: a number longer than 10 characters on
  // these carteiras is taken as the full 17-digit form. With a 7-character agreement on "17", a
  // 12-digit number gives 17 and an 8-digit one gives 10.
  if (n > 10 && ((c == 6 && (k == "16" || k == "18")) || (c == 7 && (k == "17" || k == "18")))) return 17;
  if (c <= 4) return 7;
  if (c == 5) return 5;
  if (c == 6) return (k == "12" || k == "15" || k == "17" || k == "18") ? 5 : 11;
  return 10;
}

// The 17-digit number of a 6-digit agreement on carteira 16 or 18.
bool TVozuBancoBrasil::NossoNumeroLivre(TVozuTitulo* titulo) {
  const std::string& k = titulo->Carteira();
  return (k == "16" || k == "18") && Cedente()->Convenio.size() == 6 &&
         CalculaTamanhoNossoNumero(k, titulo->GetNossoNumero(), "") == 17;
}

// Puts the agreement in front of the number. Up to 4 characters it is 4 + 7 digits, up to 6 it is
// 6 + 5, and with 7 it is followed by the last ten characters of the number. So "123456" and "789"
// give "12345600789". A free 17-digit number, or one with a longer agreement, goes without it.
std::string TVozuBancoBrasil::NossoNumeroComConvenio(TVozuTitulo* titulo) {
  const std::string& v = Cedente()->Convenio;
  const size_t l = v.size();
  const std::string m = titulo->GetNossoNumero();
  std::string resultado;
  if (NossoNumeroLivre(titulo))
    resultado = PadLeft(m, 17, '0');
  else if (l <= 4)
    resultado = PadLeft(v, 4, '0') + PadLeft(m, 7, '0');
  else if (l <= 6)
    resultado = PadLeft(v, 6, '0') + PadLeft(m, 5, '0');
  else if (l == 7)
    resultado = v + vero::rtl::RightStr(m, 10);
  else
    resultado = m;
  // The API form replaces whatever was chosen above: three zeros, seven digits of agreement and
  // ten of number make 20 characters. ComporCampoLivre takes the three zeros off again.
  if (Banco()->TipoCobranca() == TVozuTipoCobranca::cobBancoDoBrasilAPI)
    resultado = "000" + PadLeft(v, 7, '0') + PadLeft(m, 10, ' ');
  return resultado;
}

// Works on the number with its agreement, with weights running from 9 to 2. CalculoPadrao is
// called before the weights so that it cannot replace them.
std::string TVozuBancoBrasil::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoInicial = 9;
  calc.PesoFinal = 2;
  calc.Documento = NossoNumeroComConvenio(titulo);
  calc.Calcular();
  // The remainder itself is the digit; 10 is written X.
  const int resto = calc.Soma % 11;
  // A sum of 119 leaves 9 and gives "9"; a sum of 120 leaves 10 and gives "X".
  return resto < 10 ? std::to_string(resto) : std::string("X");
}

// The digit is printed after a hyphen, except for 17-digit numbers of a 6-character agreement,
// 7-character agreements and the API form.
std::string TVozuBancoBrasil::FormataNossoNumero(TVozuTitulo* titulo) {
  const std::string completo = NossoNumeroComConvenio(titulo);
  const size_t l = Cedente()->Convenio.size();
  const int t = CalculaTamanhoNossoNumero(titulo->Carteira(), OnlyNumber(titulo->GetNossoNumero()), "");
  if ((l == 6 && t == 17) || l == 7 || Banco()->TipoCobranca() == TVozuTipoCobranca::cobBancoDoBrasilAPI)
    return completo;
  return completo + "-" + DigitoNossoNumero(titulo);
}

// Composes the 25 digits that the barcode carries for the bank, in one of three shapes, and raises
// when the result has another length or holds anything but digits.
std::string TVozuBancoBrasil::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string& v = c->Convenio;
  const size_t l = v.size();
  std::string completo = NossoNumeroComConvenio(titulo);
  // Without its three leading zeros the API number has 17 digits, like that of a 7-character
  // agreement.
  if (Banco()->TipoCobranca() == TVozuTipoCobranca::cobBancoDoBrasilAPI) completo = completo.substr(3);
  std::string campo;
  if (NossoNumeroLivre(titulo)) {
    // 6 digits of agreement, 17 of number and the fixed "21" make 25. The carteira is not part of
    // this shape.
    campo = v + completo + "21";
  } else {
    // With 7 characters, six zeros, 17 digits and the carteira make 6 + 17 + 2 = 25. Shorter
    // agreements give 11 digits of number, 4 of branch, 8 of account and the carteira: 11 + 4 + 8
    // + 2 = 25.
    campo = (l == 7 ? "000000" : "") + completo;
    if (l < 7)
      campo += PadLeft(OnlyNumber(c->Agencia()), 4, '0') +
               PadLeft(std::to_string(NumeroOuZero(OnlyNumber(c->Conta()))), 8, '0');
    campo += titulo->Carteira();
  }
  // An agreement or carteira of another length would make a barcode no
  // bank reads: refuse before composing it.
  if (campo.size() != 25 || !TextoSoDigitos(campo))
    throw EVidoZizave("Campo livre do " + Nome + " inválido: \"" + campo +
                      "\" deve ter 25 dígitos (confira convênio, carteira e nosso número)");
  return campo;
}

// The account passes through a number to lose its leading zeros, so "00012345" prints as "12345".
// An account that is no number prints as 0.
std::string TVozuBancoBrasil::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  int64_t conta = 0;
  if (!vero::rtl::TryStrToInt64(c->Conta(), conta)) conta = 0;
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + std::to_string(conta) + "-" + c->ContaDigito;
}

// With modality "019" carteira "17" is shown as "17/019"; without one the carteira stands alone.
std::string TVozuBancoBrasil::FormataCarteira(TVozuTitulo* titulo) {
  const std::string& modalidade = Cedente()->Modalidade;
  return modalidade.empty() ? titulo->Carteira() : titulo->Carteira() + "/" + modalidade;
}

// The table is chosen by the component's LayoutRemessa, not by the file being read, so that
// setting must match the return. When the type has reasons but not this one, the CNAB 400 text is
// empty; "Outros Motivos" is for types that have no reasons listed.
std::string TVozuBancoBrasil::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  const TOcorrenciasBanco& t = TabelasOcorrencia();
  const std::string codigo = std::to_string(motivo);
  auto texto = [&](TTabelaMotivosCNAB lista) {
    const TMotivoCNAB* m = MotivoDoCodigo(lista, tipo, codigo);
    return m != nullptr ? std::string(m->Texto) : std::string();
  };
  if (VidoZizave()->LayoutRemessa != TVozuLayoutRemessa::c240)
    return TipoTemMotivos(t.Motivos400, tipo) ? texto(t.Motivos400) : OutrosMotivos(motivo);
  std::string resultado = TipoTemMotivos(t.Motivos240, tipo) ? texto(t.Motivos240) : OutrosMotivos(motivo);
  // A match in these tables replaces the text found before, and with a match in both the entry
  // table wins, because it is searched last.
  for (TTabelaMotivosCNAB segunda : {kMotivosBaixa240Brasil, kMotivosEntrada240Brasil})
    if (const TMotivoCNAB* m = MotivoDoCodigo(segunda, tipo, codigo)) resultado = std::string(m->Texto);
  return resultado;
}


// Concatenated by hand, so each width counts. The text up to the remittance number fills 107
// positions, then come 287 and the sequence of 6, which makes 400. Longer agreements put zeros at
// 41 to 46 and stand at 130 to 136: 22 + 7 + 258 is the same 287.
void TVozuBancoBrasil::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const std::string convenio = vero::rtl::Trim(c->Convenio);
  const bool a7 = convenio.size() > 6;
  std::string nomeBanco;
  // The name is written without its blanks, "BANCODOBRASIL", 13 characters in a field of 15.
  for (char ch : Nome)
    if (ch != ' ') nomeBanco += ch;
  const std::string registro =
      "01REMESSA01" + PadRight("COBRANCA", 15) + PadLeft(vero::rtl::RightStr(c->Agencia(), 4), 4, '0') +
      PadRight(c->AgenciaDigito, 1) + PadLeft(vero::rtl::RightStr(c->Conta(), 8), 8, '0') + PadRight(c->ContaDigito, 1) +
      (a7 ? std::string("000000") : PadLeft(convenio, 6, '0')) + PadRight(c->Nome, 30) + ZerosEsquerda(Numero, 3) +
      PadRight(vero::rtl::UpperCase(nomeBanco), 15) + FormatarData("ddmmyy", vero::rtl::Now()) +
      ZerosEsquerda(numeroRemessa, 7) + (a7 ? Space(22) + PadLeft(convenio, 7, '0') + Space(258) : Space(287)) +
      "000001";
  remessa.push_back(MaiusculasRemessa(registro));
}

// The instruction field and the protest days of the detail; may clear the
// title's instructions as the bank asks.
void TVozuBancoBrasil::InstrucoesRemessa400(TVozuTitulo* t, const std::string& comando, std::string& w,
                                            std::string& diasProtesto) {
  // "00" is treated as no instruction. Otherwise two titles' fields both holding "00" would be
  // refused below as equal instructions.
  auto semZeros = [](const std::string& s) {
    const std::string r = vero::rtl::Trim(s);
    return r == "00" ? std::string() : r;
  };
  auto pad = [](const std::string& s) { return PadLeft(s, 2, '0'); };
  t->Instrucao1 = semZeros(t->Instrucao1);
  t->Instrucao2 = semZeros(t->Instrucao2);
  // Copies of the cleaned values: the title's fields may still change below, while the decisions
  // go on looking at what was asked for.
  const std::string i1 = t->Instrucao1, i2 = t->Instrucao2;
  if ((!i1.empty() || !i2.empty()) && i1 == i2) throw EVidoZizave("A Instrução1 não pode ser igual a Instrução2.");
  std::string p;
  // With "88" a protest instruction "06" in the other slot is taken out, and the days are those of
  // the protest. The early return keeps the rules below from changing this.
  if (i1 == "88" || i2 == "88") {
    if (i1 == "06") t->Instrucao1 = "00";
    if (i2 == "06") t->Instrucao2 = "00";
    p = std::to_string(t->DiasDeProtesto());
    w = pad(t->Instrucao1) + pad(t->Instrucao2);
    diasProtesto = PadLeft(p, 2, '0');
    return;
  }
  // Starting point; the blocks below replace it when a protest date or a term code asks for
  // something else.
  w = pad(i1) + pad(i2);
  if (t->DataProtesto() > 0 && t->DataProtesto() > t->Vencimento()) {
    p = "  ";
    const int dias = static_cast<int>(DiasEntre(t->Vencimento(), t->DataProtesto()));
    // The choice between 3 to 5 days and more is made on calendar or business days, as the title
    // says, while dias stays in calendar days.
    const bool corridos = t->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos;
    const int d = corridos ? dias : ContarDiasUteis(t->Vencimento(), t->DataProtesto());
    // Three to five days have instruction codes of their own, so the day count itself is the code
    // and the days field stays blank. With both slots empty and 4 days the result is "0400". If
    // the other slot already holds the same code it becomes "00", so that it is not sent twice.
    if (d >= 3 && d <= 5) {
      const std::string e = pad(std::to_string(d));
      if (i1.empty() || i1 == e)
        w = e + (i2 == e ? "00" : pad(i2));
      else if (i2.empty() || i2 == e)
        w = (i1 == e ? "00" : pad(i1)) + e;
    } else {
      // For other counts the code is "06" and the number of days goes into its own field. If both
      // slots hold other instructions they stay as they are.
      if (i1.empty() || i1 == "06")
        w = "06" + (i2 == "06" ? std::string("00") : pad(i2));
      else if (i2.empty() || i2 == "06")
        w = (i1 == "06" ? std::string("00") : pad(i1)) + "06";
      p = std::to_string(dias);
    }
    const bool livre1 = i1.empty() || i1 == "06", livre2 = i2.empty() || i2 == "06";
    // From six calendar days on the slots are worked out again, and the second test can overrule
    // the first. With both empty and 10 days, "0600" is replaced by "0006" and the days field gets
    // "10". An "06" already in the first slot stays there.
    if (corridos && dias >= 6 && (livre1 || livre2)) {
      if (livre1) w = "06" + pad(i2);
      if (livre2 && i1 != "06") w = pad(i1) + "06";
      p = std::to_string(dias);
    }
  } else if (comando != "02") {
    // Without a protest date after the due date the days are blank. For command "02" p stays empty
    // and is padded to "00" at the end.
    p = "  ";
  }
  // Tells whether an instruction is one of the listed terms; text that is no number counts as 0
  // and does not match.
  auto prazo = [](const std::string& s) {
    int64_t n = 0;
    if (!vero::rtl::TryStrToInt64(s, n)) n = 0;
    for (int v : {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45})
      if (n == v) return true;
    return false;
  };
  // A term code excludes protest. The field is rebuilt from the title, which discards what the
  // protest block put there: "10" with "06" gives "1000" and blank days.
  if (prazo(i1) || prazo(i2)) {
    if (t->Instrucao1 == "06") t->Instrucao1 = "00";
    if (t->Instrucao2 == "06") t->Instrucao2 = "00";
    p = "  ";
    w = pad(t->Instrucao1) + pad(t->Instrucao2);
  }
  // Days of negativation, when there are some, take the place of the protest days in the same
  // field.
  diasProtesto = t->DiasDeNegativacao() > 0 ? pad(std::to_string(t->DiasDeNegativacao())) : PadLeft(p, 2, '0');
}

// Writes the detail and, for command "01", a fine record and possibly a negativation record after
// it. It changes the title's instructions on the way, so a later reader of the title sees the
// cleaned values.
void TVozuBancoBrasil::MontarDetalheRemessa400(TVozuTitulo* t, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = t->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string convenio = vero::rtl::Trim(c->Convenio);
  const bool a7 = convenio.size() > 6;

  const int64_t k = NumeroOuZero(t->Carteira());
  std::string nosso, digito;
  // On these carteiras the number is left to the bank and zeros are sent, even if the title has
  // one. For 11, 31 and 51 this holds whoever issues the boleto; for 12, 15 and 17 only when the
  // client does not.
  if (k == 11 || k == 31 || k == 51 ||
      ((k == 12 || k == 15 || k == 17) && c->ResponEmissao != TVozuResponEmissao::tbCliEmite)) {
    nosso = std::string(20, '0');
    digito = " ";
  } else {
    nosso = NossoNumeroComConvenio(t);
    digito = DigitoNossoNumero(t);
  }
  // Four characters are filled with zeros, "1234" to "001234"; other short agreements are filled
  // with blanks, "12345" to " 12345".
  const std::string convenio1 = convenio.size() == 4 ? PadLeft(convenio, 6, '0') : PadLeft(convenio, 6, ' ');
  // An occurrence type without a row is sent as "01". This command decides below about write-off
  // days, instructions and the additional records.
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(TabelasOcorrencia().Remessa400, t->OcorrenciaOriginal()->Tipo);
  const std::string comando = o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string("01");
  std::string especie;
  for (const auto& [sigla, codigo] : kEspecie400)
    if (t->EspecieDoc == sigla) especie = std::string(codigo);
  // The collection kind reads the carteira as a number: refuse one that is not.
  const int carteira = vero::rtl::StrToInt(vero::rtl::Trim(t->Carteira()));
  std::string tipoCobranca = "     ";
  // Five blanks unless the carteira is 11 or 17. The characteristic is the assignor's here,
  // whereas the CNAB 240 detail uses the title's.
  if (carteira == 11 || carteira == 17) {
    switch (c->CaracTitulo) {
      case TVozuCaracTitulo::tcVinculada: tipoCobranca = "02VIN"; break;
      case TVozuCaracTitulo::tcDescontada: tipoCobranca = "04DSC"; break;
      case TVozuCaracTitulo::tcVendor: tipoCobranca = "08VDR"; break;
      default: break;
    }
  }
  std::string w, diasProtesto;
  // Must run before the "39" block, which overwrites its result, and before the test for "88" at
  // the end, which reads the instructions it leaves on the title.
  InstrucoesRemessa400(t, comando, w, diasProtesto);
  std::string dataDesconto = "000000";
  // Six zeros mean no discount. A discount whose date is not later than 1 January 2000 counts as
  // undated and gets "777777".
  if (t->ValorDesconto > Currency{})
    dataDesconto = t->DataDesconto <= 36526.0 ? "777777" : FormatarData("ddmmyy", t->DataDesconto);
  const std::string tipoSacado =
      s->Pessoa == TVozuPessoa::pFisica ? "01" : s->Pessoa == TVozuPessoa::pJuridica ? "02" : "00";
  const std::string tipoCedente = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02";
  std::string observacao;
  // The cuts make the text fit its 40 positions: 21 + 5 + 14 for a CNPJ and 25 + 4 + 11 for a CPF,
  // when the document is held as bare digits.
  if (!a->CNPJCPF.empty())
    observacao = a->Pessoa == TVozuPessoa::pJuridica ? a->NomeAvalista.substr(0, 21) + " CNPJ" + a->CNPJCPF
                                                     : a->NomeAvalista.substr(0, 25) + " CPF" + a->CNPJCPF;
  // A first message that is not blank takes the same field, and the guarantor's text is then not
  // sent.
  if (!t->Mensagem.empty() && !vero::rtl::Trim(t->Mensagem[0]).empty()) observacao = t->Mensagem[0];
  std::string diasBaixa = "   ";
  if (comando == "01" || comando == "39") {
    // The later of the two dates counts, and only if it lies after the due date: due on 10 March
    // with a limit of 9 April gives "030". Otherwise the three blanks stay.
    const TDateTime limite = std::max(t->DataLimitePagto, t->DataBaixa);
    if (limite > t->Vencimento())
      diasBaixa = ZerosEsquerda(DiasEntre(t->Vencimento(), limite), 3);
  }
  // For "39" the discount field carries the write-off days followed by "000", for instance
  // "030000", so a discount date set above is lost. The instructions are cleared on the title as
  // well as in the record.
  if (comando == "39") {
    t->Instrucao1 = "00";
    t->Instrucao2 = "00";
    w = "0000";
    dataDesconto = diasBaixa + "000";
  }
  // Partial payment is stated for the longer agreements alone; the others send a blank.
  const std::string parcial =
      a7 ? (t->TipoPagamento == TTipo_Pagamento::tpNao_Aceita_Valor_Divergente ? "N" : "S") : " ";

  // One list serves both forms, since the heads use the same field names at different positions.
  // Its sequence is taken before the record is appended, so after the header the first detail gets
  // 2.
  TValoresCNAB valores{
      {"TipoCedente", tipoCedente},
      {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
      {"Agencia", PadLeft(c->Agencia(), 4, '0')},
      {"AgenciaDigito", TextoOuPadrao(c->AgenciaDigito, " ")},
      {"Conta", vero::rtl::RightStr(c->Conta(), 8)},
      {"ContaDigito", TextoOuPadrao(c->ContaDigito, " ")},
      {"Convenio", a7 ? PadLeft(convenio, 7, ' ') : convenio1},
      {"SeuNumero", t->SeuNumero},
      {"NossoNumero", a7 ? nosso : PadLeft(nosso, 11, ' ')},
      {"IndicadorAvalista", a->CNPJCPF.empty() ? " " : "A"},
      {"Variacao", vero::rtl::Trim(c->Modalidade)},
      {"TipoCobranca", tipoCobranca},
      {"Carteira", t->Carteira()},
      {"Comando", comando},
      {"NumeroDocumento", t->NumeroDocumento},
      {"Vencimento", TValorCNAB::Data(t->Vencimento())},
      {"ValorDocumento", t->ValorDocumento()},
      {"EspecieDoc", especie},
      {"Aceite", t->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
      {"DataDocumento", TValorCNAB::Data(t->DataDocumento)},
      {"Instrucoes", w},
      {"ValorMora", CentesimosParCNAB(t->ValorMoraJuros)},
      {"DataDesconto", dataDesconto},
      {"ValorDesconto", t->ValorDesconto},
      {"ValorIOF", t->ValorIOF},
      {"ValorAbatimento", t->ValorAbatimento},
      {"TipoSacado", tipoSacado},
      {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
      {"NomeSacado", s->NomeSacado},
      {"EnderecoSacado", vero::rtl::Trim(s->Logradouro) + ", " + vero::rtl::Trim(s->Numero) + ", " +
                             vero::rtl::Trim(s->Complemento)},
      {"BairroSacado", vero::rtl::Trim(s->Bairro)},
      {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, ' ')},
      {"CidadeSacado", vero::rtl::Trim(s->Cidade)},
      {"UFSacado", s->UF},
      {"Observacao", observacao},
      {"DiasProtesto", diasProtesto},
      {"PagamentoParcial", parcial},
      {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
  };
  // Added for the "1" form alone, because the "7" form has no field of this name.
  if (!a7) valores.emplace_back("DigitoNossoNumero", digito);
  const std::string detalhe = a7 ? MontarRegistroCNAB({kDetalhe400Tipo7, kDetalhe400Comum}, 400, valores)
                                 : MontarRegistroCNAB({kDetalhe400Tipo1, kDetalhe400Comum}, 400, valores);
  remessa.push_back(MaiusculasRemessa(detalhe));
  // The records below belong to an entry; with other commands the detail stands alone.
  if (comando != "01") return;
  const bool multa = t->PercentualMulta > 0;
  // Written even without a fine, with code "9" and no date, since it also carries the write-off
  // days. The size is read again here and now includes the detail, which gives the next sequence
  // number.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      kMulta400, 400,
      {{"CodigoMulta", multa ? (t->MultaValorFixo ? "1" : "2") : "9"},
       {"DataMulta", TValorCNAB::Data(multa ? t->DataMulta : 0)},
       {"PercentualMulta", CentesimosParCNAB(t->PercentualMulta)},
       {"DiasBaixa", diasBaixa},
       {"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
  // Looks at the title, not at w, after InstrucoesRemessa400 has worked on it.
  if (t->Instrucao1 == "88" || t->Instrucao2 == "88")
    remessa.push_back(MaiusculasRemessa(
        MontarRegistroCNAB(kNegativacao400, 400, {{"OrgaoNegativador", vero::rtl::Trim(t->OrgaoNegativador)}})));
}

namespace {
// The agreement field is narrowed to 33 to 41, which makes room for the fixed "0014", the carteira
// and the variation up to 50. DataGeracao is a number because it is passed as text already in day,
// month, year order.
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("CodigoRemessa"),
    TrocarCampo({"Convenio", 33, 9, F::Numero}),
    IncluirCampo({"Produto", 42, 4, F::Numero, "0014"}),
    IncluirCampo({"Carteira", 46, 2, F::Texto}),
    IncluirCampo({"Variacao", 48, 3, F::Numero}),
    IncluirCampo({"Remessa", 143, 1, F::Numero, "1"}),
    TrocarCampo({"DataGeracao", 144, 8, F::Numero}),
    IncluirCampo({"Zeros192", 192, 20, F::Numero, "0"}),
    IncluirCampo({"CSP", 223, 3, F::Texto}),
    IncluirCampo({"ZerosCSP", 226, 3, F::Texto}),
};
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

// The same split as in the file header, one position further on. After the variation come two
// characters that MontarHeaderRemessa240 fills with "TS" when the component is in homologation.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("VersaoLote"),
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("DataGravacao"),
    RemoverCampo("DataCredito"),
    IncluirCampo({"VersaoLayout", 14, 3, F::Numero}),
    TrocarCampo({"Convenio", 34, 9, F::Numero}),
    IncluirCampo({"Produto", 43, 4, F::Numero, "0014"}),
    IncluirCampo({"Carteira", 47, 2, F::Texto}),
    IncluirCampo({"Variacao", 49, 3, F::Numero}),
    IncluirCampo({"Teste", 52, 2, F::Texto}),
    IncluirCampo({"DataGeracao", 192, 8, F::Numero}),
    IncluirCampo({"Zeros200", 200, 8, F::Numero, "0"}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

// Issue and distribution become one field of two digits, and the collecting branch takes its digit
// in, "00000 ". DiasBaixa is text so that blanks can be sent for movements other than "01".
constexpr TDiferencaCNAB kDifSegmentoP240[] = {
    RemoverCampo("Ocorrencia"),
    RemoverCampo("Carteira"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("DigitoAgenciaCobradora"),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    IncluirCampo({"CodigoCarteira", 58, 1, F::Numero}),
    IncluirCampo({"EmissaoDistribuicao", 61, 2, F::Numero}),
    TrocarCampo({"AgenciaCobradora", 101, 6, F::Texto, "00000 "}),
    TrocarCampo({"CodigoBaixa", 224, 1, F::Numero, "0"}),
    TrocarCampo({"DiasBaixa", 225, 3, F::Texto}),
};
TLayoutCNAB SegmentoP240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP240};
  return t;
}

// The person types are replaced by fields of one digit at 18 and 154, under the names
// MontarDetalheRemessa240 uses.
constexpr TDiferencaCNAB kDifSegmentoQ240[] = {
    RemoverCampo("Ocorrencia"),
    RemoverCampo("TipoInscricaoSacado"),
    RemoverCampo("TipoInscricaoAvalista"),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    IncluirCampo({"TipoSacado", 18, 1, F::Numero}),
    IncluirCampo({"TipoAvalista", 154, 1, F::Numero}),
};
TLayoutCNAB SegmentoQ240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ240};
  return t;
}

// A single run of 32 zeros from 200 to 231 takes the place of the separate zero fields. Those have
// to be removed, as they would overlap it. The message goes in at 100 to 139.
constexpr TDiferencaCNAB kDifSegmentoR240[] = {
    RemoverCampo("Ocorrencia"),
    RemoverCampo("Zeros208"),
    RemoverCampo("Zeros211"),
    RemoverCampo("Zeros217"),
    RemoverCampo("Zero231"),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    TrocarCampo({"DataDesconto2", 19, 8, F::Numero}),
    TrocarCampo({"DataDesconto3", 43, 8, F::Numero}),
    IncluirCampo({"Mensagem", 100, 40, F::Texto}),
    TrocarCampo({"Zeros200", 200, 32, F::Numero, "0"}),
};
TLayoutCNAB SegmentoR240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR240};
  return t;
}

// Carries the payer's e-mail address at 21 to 160. The fields run without a gap to 240, so widths
// must be changed in pairs.
constexpr TCampoCNAB kSegmentoS240[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "S"},
    {"", 15, 1, F::Texto},
    {"Movimento", 16, 2, F::Numero},
    {"TipoImpressao", 18, 1, F::Numero, "8"},
    {"Zeros19", 19, 2, F::Numero, "00"},
    {"Email", 21, 140, F::Texto},
    {"Zeros161", 161, 2, F::Numero, "00"},
    {"", 163, 78, F::Texto},
};

// The 92 positions of totals are zeros; what is filled in is the number of records.
constexpr TCampoCNAB kTrailerLote240[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "5"},
    {"", 9, 9, F::Texto},
    {"QuantidadeRegistros", 18, 6, F::Numero},
    {"Totais", 24, 92, F::Numero, "0"},
    {"", 116, 125, F::Texto},
};

// The number of batches is fixed at one, matching the single batch header that
// MontarHeaderRemessa240 writes.
constexpr TDiferencaCNAB kDifTrailerArquivo240[] = {
    RemoverCampo("QtdeLotes"),
    RemoverCampo("QtdeRegistros"),
    RemoverCampo("QtdeContas"),
    IncluirCampo({"QuantidadeLotes", 18, 6, F::Numero, "000001"}),
    IncluirCampo({"QuantidadeRegistros", 24, 6, F::Numero}),
};
TLayoutCNAB TrailerArquivo240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo240};
  return t;
}

// A kind that is not listed is sent unchanged. That includes the codes themselves, which is what a
// title holds once its detail has been built.
constexpr std::pair<std::string_view, std::string_view> kEspecie240[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},
    {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
    {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"},
    {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"},
};

// The layout versions the bank knows for the file and the matching batch versions.
constexpr std::pair<int, int> kVersoes240[] = {{30, 20}, {40, 30}, {80, 40}, {82, 41},
                                                {83, 42}, {84, 43}, {87, 45}};
}  // namespace

namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  // The initializers must keep the order in which TLayoutsCNAB declares its members. CNAB 400
  // records are not registered here, because the methods pass their tables directly.
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP240,
      .SegmentoQ = &SegmentoQ240,
      .SegmentoR = &SegmentoR240,
      .SegmentoS = +[] { return TLayoutCNAB(kSegmentoS240); },
      .TrailerLote240 = +[] { return TLayoutCNAB(kTrailerLote240); },
      .TrailerArquivo240 = &TrailerArquivo240,
  };
  return kLayouts;
}
}  // namespace

// Returns the file header and the batch header as one text. The trailer counts on that: it takes
// the first entry of the remittance as headers and the others as titles.
std::string TVozuBancoBrasil::MontarHeaderRemessa240(int numeroRemessa) {
  // A remittance stopped before its trailer must not leave its counts to this one.
  QtdSegmentosS = 0;
  QtdeDetalhesLote = 0;
  QtdeTitulosLote = 0;
  ValorTotalLote = 0;
  const TVidoZizave* boleto = VidoZizave();
  const TVozuCedente* c = Cedente();
  const std::string pessoa = c->TipoInscricao() == TVozuPessoaCedente::pJuridica ? "2" : "1";
  // Used when LayoutVersaoArquivo is not in the table. A known one brings its batch version along:
  // 83 goes with 42.
  int versaoArquivo = 30, versaoLote = 20;
  for (const auto& [arquivo, lote] : kVersoes240)
    if (arquivo == LayoutVersaoArquivo) {
      versaoArquivo = arquivo;
      versaoLote = lote;
    }
  const bool csp = versaoArquivo == 30;
  // File and batch carry one carteira, that of the first title in the list, or none when the list
  // is empty.
  const std::string carteira =
      boleto->ListadeBoletos()->Count() > 0 ? boleto->ListadeBoletos()->GetObject(0)->Carteira() : std::string();
  // Read once, so that the date and time in the file header and the date in the batch header
  // cannot fall on different sides of midnight.
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string arquivo = MontarRegistroCNAB(
      HeaderArquivo240(), 240,
      {
          {"Banco", banco},
          {"TipoInscricao", pessoa},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Convenio", c->Convenio},
          {"Carteira", carteira},
          {"Variacao", vero::rtl::Trim(c->Modalidade)},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", TextoOuPadrao(c->AgenciaDigito, "0")},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, "0")},
          {"NomeCedente", vero::rtl::UpperCase(TiraAcentos(c->Nome))},
          {"NomeBanco", vero::rtl::UpperCase(Nome)},
          {"DataGeracao", FormatarData("ddmmyyyy", agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", numeroRemessa},
          {"VersaoLayout", versaoArquivo},
          {"CSP", csp ? "CSP" : ""},
          {"ZerosCSP", csp ? "000" : ""},
      });
  const std::string lote = MontarRegistroCNAB(
      HeaderLote240(), 240,
      {
          {"Banco", banco},
          {"VersaoLayout", versaoLote},
          {"TipoInscricao", pessoa},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Convenio", c->Convenio},
          {"Carteira", carteira},
          {"Variacao", vero::rtl::Trim(c->Modalidade)},
          {"Teste", boleto->Homologacao ? "TS" : ""},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", TextoOuPadrao(c->AgenciaDigito, "0")},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, "0")},
          {"NomeCedente", c->Nome},
          {"NumeroRemessa", numeroRemessa},
          {"DataGeracao", FormatarData("ddmmyyyy", agora)},
      });
  return arquivo + kQuebraRegistroCNAB + lote;
}

// Returns three records for a title, P, Q and R, and a fourth, S, when the bank sends the boleto
// by e-mail, all in one text. It leaves changes on the title: the document kind becomes its code,
// and an empty interest code is filled in.
std::string TVozuBancoBrasil::MontarDetalheRemessa240(TVozuTitulo* t) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = t->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const int64_t k = NumeroOuZero(t->Carteira());
  const size_t convenio = c->Convenio.size();

  // 1. The nosso número, left to the bank to number on its own carteiras.
  std::string nosso;
  // Unlike in CNAB 400, a number already on the title is kept; the zeros go out when it has none
  // and the client is not the issuer.
  if ((k == 11 || k == 31 || k == 51 || k == 12 || k == 15 || k == 17) &&
      c->ResponEmissao != TVozuResponEmissao::tbCliEmite && NumeroOuZero(t->GetNossoNumero()) == 0) {
    nosso = std::string(20, '0');
  } else {
    nosso = NossoNumeroComConvenio(t);
    // The 17-digit numbers go without a check digit; the others have it appended directly.
    const bool semDigito =
        convenio == 7 || (convenio == 6 && CalculaTamanhoNossoNumero(t->Carteira(), t->GetNossoNumero(), "") == 17);
    if (!semDigito) nosso += DigitoNossoNumero(t);
  }

  // 2. Protest or negativation.
  std::string protesto;
  switch (t->CodigoNegativacao) {
    case TVozuCodigoNegativacao::cnProtestarCorrido: protesto = "1"; break;
    case TVozuCodigoNegativacao::cnProtestarUteis: protesto = "2"; break;
    case TVozuCodigoNegativacao::cnNaoProtestar: protesto = "3"; break;
    case TVozuCodigoNegativacao::cnNegativar: protesto = "8"; break;
    default: protesto = t->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos ? "1" : "2"; break;
  }
  // Days belong to whichever action was chosen: those of negativation for "8", none for "3", those
  // of protest for the rest.
  const int64_t dias = protesto == "8" ? t->DiasDeNegativacao() : protesto == "3" ? 0 : t->DiasDeProtesto();
  const std::string diasProtesto = dias > 0 ? DiasRegistroCNAB(dias, 2, t) : std::string("00");
  // An action without days cannot be carried out, so it is turned into "3". A title set to protest
  // with 0 days therefore goes out as not to be protested.
  if (dias <= 0) protesto = "3";

  // 3. Movement.
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(TabelasOcorrencia().Remessa240, t->OcorrenciaOriginal()->Tipo);
  const std::string movimento = o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string("01");

  // 4. The kind of document is kept on the title as its code.
  for (const auto& [sigla, codigo] : kEspecie240)
    if (t->EspecieDoc == sigla) {
      // Overwrites the letters, so "DM" becomes "02". Building the detail again does no harm, as
      // "02" matches no letters and passes through.
      t->EspecieDoc = std::string(codigo);
      break;
    }

  // 6-7. Distribution and emission.
  const bool email = t->CarteiraEnvio == TVozuCarteiraEnvio::tceBancoEmail;
  std::string emissao;
  // The second digit becomes 3 when the bank sends an e-mail. The last two cases ignore that
  // setting, although segment S is still written for it.
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbBancoEmite: emissao = email ? "13" : "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = email ? "43" : "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "52"; break;
    default: emissao = "22"; break;
  }

  // 8. Carteira code from the title's characteristic.
  std::string carac;
  switch (t->CaracTitulo) {
    case TVozuCaracTitulo::tcVinculada: carac = "2"; break;
    case TVozuCaracTitulo::tcCaucionada: carac = "3"; break;
    case TVozuCaracTitulo::tcDescontada: carac = "4"; break;
    case TVozuCaracTitulo::tcVendor: carac = "5"; break;
    case TVozuCaracTitulo::tcDiretaEspecial: carac = "7"; break;
    default: carac = "1"; break;
  }
  // Stays "7" unless a rule below applies. Carteira 17 with a plain title keeps "7", with a
  // discounted one it gets "4"; carteira 11 with a plain title gets "1"; 31 and 51 take the
  // characteristic as it is.
  std::string codigoCarteira = "7";
  if ((k == 11 || k == 12) && carac == "1")
    codigoCarteira = "1";
  else if (((k == 11 || k == 17) && (carac == "2" || carac == "3")) || k == 31)
    codigoCarteira = carac;
  else if (((k == 11 || k == 17) && carac == "4") || k == 51)
    codigoCarteira = carac;

  // 9. Interest.
  const bool mora = t->ValorMoraJuros > 0 && t->DataMoraJuros > 0;
  const std::string dataMora = mora ? FormatarData("ddmmyyyy", t->DataMoraJuros) : std::string("00000000");
  // A code set by the caller is respected. An empty one becomes "1" when there is interest and "3"
  // when there is none, and stays on the title.
  if (t->CodigoMora().empty()) t->SetCodigoMora(t->ValorMoraJuros > 0 ? "1" : "3");

  // 10. Discounts.
  std::string codigoDesconto = "0", dataDesconto = "00000000";
  // A dated discount gets "2" or "1" by its type. An amount without a date gets "3" with a zero
  // date, and no discount stays "0".
  if (t->ValorDesconto > Currency{} && t->DataDesconto > 0) {
    codigoDesconto = static_cast<int>(t->TipoDesconto) == 2 ? "2" : "1";
    dataDesconto = FormatarData("ddmmyyyy", t->DataDesconto);
  } else if (t->ValorDesconto > Currency{}) {
    codigoDesconto = "3";
  }
  // The dates must rise: a second discount date not later than the first is sent as zeros, and the
  // third is measured against the second in the same way.
  const std::string dataDesconto2 = t->ValorDesconto2 > Currency{} && t->DataDesconto2 > t->DataDesconto
                                        ? FormatarData("ddmmyyyy", t->DataDesconto2)
                                        : std::string("00000000");
  const std::string dataDesconto3 = t->ValorDesconto3 > Currency{} && t->DataDesconto3 > t->DataDesconto2
                                        ? FormatarData("ddmmyyyy", t->DataDesconto3)
                                        : std::string("00000000");

  // 11-13.
  const std::string mensagem = LinhaOuVazia(t->Mensagem, 0);
  std::string diasBaixa = "   ";
  // Other movements send three blanks. An entry without a limit after the due date sends "000"
  // instead.
  if (movimento == "01") {
    const TDateTime limite = std::max(t->DataLimitePagto, t->DataBaixa);
    diasBaixa = limite > t->Vencimento()
                    ? DiasRegistroCNAB(DiasEntre(t->Vencimento(), limite), 3,
                                       t)
                    : std::string("000");
  }

  // Records are numbered one after the other in the batch.
  const std::string banco = ZerosEsquerda(Numero, 3);
  // Turns a negative amount into zero before it reaches the record.
  auto centavosSe = [](Currency v) { return v > Currency{} ? v : Currency{}; };
  // The counter is advanced once per record as its number is written, so the first title gets 1, 2
  // and 3 and the next starts at 4, or at 5 after a segment S.
  std::string texto = MontarRegistroCNAB(
      SegmentoP240(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Movimento", movimento},
          {"Agencia", c->Agencia()},
          {"AgenciaDigito", TextoOuPadrao(c->AgenciaDigito, "0")},
          {"Conta", c->Conta()},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, "0")},
          {"NossoNumero", nosso},
          {"CodigoCarteira", codigoCarteira},
          {"TipoDocumento", CodigoTipoDocumento()},
          {"EmissaoDistribuicao", emissao},
          {"NumeroDocumento", t->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(t->Vencimento())},
          {"ValorDocumento", t->ValorDocumento()},
          {"EspecieDoc", t->EspecieDoc},
          {"Aceite", t->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(t->DataDocumento)},
          {"CodigoMora", vero::rtl::Trim(t->CodigoMora()).substr(0, 1)},
          {"DataMora", dataMora},
          {"ValorMora", t->ValorMoraJuros > 0 ? CentesimosParCNAB(t->ValorMoraJuros)
                                              : int64_t{0}},
          {"CodigoDesconto", codigoDesconto},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", centavosSe(t->ValorDesconto)},
          {"ValorIOF", t->ValorIOF},
          {"ValorAbatimento", t->ValorAbatimento},
          {"SeuNumero", t->SeuNumero},
          {"CodigoProtesto", protesto},
          {"DiasProtesto", diasProtesto},
          {"DiasBaixa", diasBaixa},
      });
  texto += kQuebraRegistroCNAB;
  // A guarantor without a document has type "0", unless it is marked as a company. The payer has
  // no such case: whatever is not a company is "1".
  texto += MontarRegistroCNAB(
      SegmentoQ240(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Movimento", movimento},
          {"TipoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"TipoAvalista", a->Pessoa == TVozuPessoa::pJuridica ? "2" : a->CNPJCPF.empty() ? "0" : "1"},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"NomeAvalista", a->NomeAvalista},
      });
  const bool multa = t->PercentualMulta > 0;
  texto += kQuebraRegistroCNAB;
  // Written even when there is no fine and no further discount, because the trailer reckons with
  // three records per title.
  texto += MontarRegistroCNAB(
      SegmentoR240(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Movimento", movimento},
          {"CodigoDesconto2", codigoDesconto},
          {"DataDesconto2", dataDesconto2},
          {"ValorDesconto2", centavosSe(t->ValorDesconto2)},
          {"CodigoDesconto3", codigoDesconto},
          {"DataDesconto3", dataDesconto3},
          {"ValorDesconto3", centavosSe(t->ValorDesconto3)},
          {"CodigoMulta", !multa ? "0" : t->MultaValorFixo ? "1" : "2"},
          {"DataMulta", TValorCNAB::Data(multa ? t->DataMulta : 0)},
          {"PercentualMulta",
           multa ? CentesimosParCNAB(t->PercentualMulta) : int64_t{0}},
          {"Mensagem", mensagem},
      });
  if (email) {
    // Counts the additional record, which the trailer cannot derive from the number of titles.
    ++QtdSegmentosS;
    texto += kQuebraRegistroCNAB;
    texto += MontarRegistroCNAB(kSegmentoS240, 240,
                                {
                                    {"Banco", banco},
                                    {"NumeroRegistro", ++QtdeDetalhesLote},
                                    {"Movimento", movimento},
                                    {"Email", s->Email},
                                });
  }
  return texto;
}

// Derives the counts from the remittance, which must hold one entry for the headers and one per
// title. Two titles, one of them with segment S, give 3 * 2 + 1 = 7 records; with the batch's
// header and trailer that is 9, and with the file's own two it is 11.
std::string TVozuBancoBrasil::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const int64_t titulos = static_cast<int64_t>(remessa.size()) - 1;
  const int64_t registros = 3 * titulos + QtdSegmentosS;
  // Cleared once used, so that the numbering of the next batch starts from 1.
  QtdSegmentosS = 0;
  QtdeDetalhesLote = 0;
  const std::string banco = ZerosEsquerda(Numero, 3);
  return MontarRegistroCNAB(kTrailerLote240, 240, {{"Banco", banco}, {"QuantidadeRegistros", registros + 2}}) +
         kQuebraRegistroCNAB +
         MontarRegistroCNAB(TrailerArquivo240(), 240, {{"Banco", banco}, {"QuantidadeRegistros", registros + 4}});
}

namespace {
// The 400 return of this layout: the branch, the account and the agreement
// (of six characters, or of seven further on) stand where the standard has
// the assignor's code; the credit date and the charges share the charges'
// field.
constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    RemoverCampo("CodigoCedente"),
    TrocarCampo({"NumeroArquivo", 101, 7, F::Numero}),
    IncluirCampo({"Agencia", 27, 4, F::Numero}),
    IncluirCampo({"AgenciaDigito", 31, 1, F::Texto}),
    IncluirCampo({"Conta", 32, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 40, 1, F::Texto}),
    IncluirCampo({"Convenio", 41, 6, F::Numero}),
    IncluirCampo({"Convenio7", 150, 7, F::Numero}),
};
TLayoutCNAB HeaderRetorno400() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}

// The credit date at 176 to 181 is followed directly by the charge at 182 to 188. The carteira is
// read as two digits at 107.
constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    TrocarCampo({"DataCredito", 176, 6, F::Data}),
    TrocarCampo({"ValorDespesaCobranca", 182, 7, F::Centavos}),
    IncluirCampo({"Carteira", 107, 2, F::Numero}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}
}  // namespace

// Settles the agreement first, because its length decides how the details are read. If the
// assignor is not taken from the file, the agreement already configured decides. An empty list
// raises at at(0).
void TVozuBancoBrasil::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVozuCedente* c = Cedente();
  if (VidoZizave()->LeCedenteRetorno) {
    const std::string& l0 = retorno.at(0);
    const TLayoutCNAB h = HeaderRetorno400();
    // The six-digit field wins when it is not zero; otherwise the agreement is the seven-digit one
    // at 150.
    c->Convenio = LerNumeroCNAB(h, "Convenio", l0) != 0 ? vero::rtl::Trim(LerCampoCNAB(h, "Convenio", l0))
                                                        : LerCampoCNAB(h, "Convenio7", l0);
  }
  LerRetorno400(retorno, vero::rtl::Trim(c->Convenio).size() > 6);
}

// One reader for both forms: agreements of up to 6 characters (details "1")
// and of 7 (details "7", and "1" read the same way).
void TVozuBancoBrasil::LerRetorno400(const std::vector<std::string>& retorno, bool convenio7) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const int tamanho = convenio7 ? 20 : 11;
  // Set to the width of this form before numbers are stored, and put to 10 when the reading is
  // done.
  TamanhoMaximoNossoNum = tamanho;
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB pH = HeaderRetorno400();
  const TLayoutCNAB pD = DetalheRetorno400();
  // Comes before anything is stored, so that a return of another bank does not touch the
  // component's data.
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));

  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  const std::string agencia = vero::rtl::Trim(LerCampoCNAB(pH, "Agencia", l0));
  const std::string agenciaDigito = LerCampoCNAB(pH, "AgenciaDigito", l0);
  const std::string conta = vero::rtl::Trim(LerCampoCNAB(pH, "Conta", l0));
  const std::string contaDigito = LerCampoCNAB(pH, "ContaDigito", l0);
  const std::string convenio = convenio7 ? LerCampoCNAB(pH, "Convenio7", l0) : LerCampoCNAB(pH, "Convenio", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroArquivo", l0));
  boleto->DataArquivo = LerDataCNAB(pH, "DataGravacao", l0);

  // The assignor must be compared before the block below replaces it. The registration is passed
  // empty, as it is not read from this header.
  ConfereCedenteRetorno(agencia, conta, "", false);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->AgenciaDigito = agenciaDigito;
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    c->CodigoCedente = convenio;
    c->Convenio = convenio;
  }
  // Cleared after the checks, so that a refused return leaves the titles already in the list.
  boleto->ListadeBoletos()->Clear();
  TamanhoMaximoNossoNum = tamanho;

  // Leaves out the first and the last line, header and trailer. The i + 1 keeps the test correct
  // for very short lists.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const char tipo = l.empty() ? ' ' : l[0];
    // "1" is a detail in both forms, "7" only for the longer agreement; an empty line counts as a
    // blank and is skipped.
    if (!(tipo == '1' || (convenio7 && tipo == '7'))) continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    // In the longer form this field starts one position later, as in the remittance: 39 to 63.
    t->SeuNumero = convenio7 ? CampoLinha(l, 39, 63) : LerCampoCNAB(pD, "SeuNumero", l);
    t->NumeroDocumento = LerCampoCNAB(pD, "NumeroDocumento", l);
    const int codigo = static_cast<int>(LerNumeroCNAB(pD, "Ocorrencia", l));
    t->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(codigo);
    if (codigo == 5 || codigo == 6 || codigo == 7 || codigo == 8 || codigo == 15 || codigo == 46) {
      // The longer form keeps the two characters of the record, "06", while the other writes the
      // bare number, "6".
      t->CodigoLiquidacao = convenio7 ? LerCampoCNAB(pD, "Ocorrencia", l) : std::to_string(codigo);
      t->CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(t->OcorrenciaOriginal()->Tipo);
    }
    // Reasons are read for occurrences 2 to 10, and beyond them for 85 and 86 in the longer form
    // or for all above 84 in the other.
    const bool comMotivo =
        (codigo >= 2 && codigo <= 10) || (convenio7 ? (codigo == 85 || codigo == 86) : codigo > 84);
    if (comMotivo) {
      // A reason that is no number reads as 0 instead of stopping the file.
      const std::string motivo = convenio7 ? CampoLinha(l, 87, 88) : CampoLinha(l, 81, 82);
      t->MotivoRejeicaoComando.push_back(motivo);
      t->DescricaoMotivoRejeicaoComando.push_back(
          DescricaoMotivoRejeicao(t->OcorrenciaOriginal()->Tipo, static_cast<int>(NumeroOuZero(motivo))));
    }
    t->DataOcorrencia = LerDataCNAB(pD, "DataOcorrencia", l);
    t->SetVencimento(LerDataCNAB(pD, "Vencimento", l));
    t->SetValorDocumento(LerValorCNAB(pD, "ValorDocumento", l));
    t->ValorIOF = LerValorCNAB(pD, "ValorIOF", l);
    t->ValorAbatimento = LerValorCNAB(pD, "ValorAbatimento", l);
    t->ValorDesconto = LerValorCNAB(pD, "ValorDesconto", l);
    t->ValorRecebido = LerValorCNAB(pD, "ValorRecebido", l);
    t->ValorMoraJuros = LerValorCNAB(pD, "ValorMoraJuros", l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(pD, "ValorOutrosCreditos", l);
    t->SetCarteira(LerCampoCNAB(pD, "Carteira", l));
    // The digit at 81 gives the title's characteristic in "7" details. A digit not listed, or
    // none, counts as simple.
    if (convenio7 && tipo == '7') {
      switch (NumeroOuZero(CampoLinha(l, 81, 81))) {
        case 2: t->CaracTitulo = TVozuCaracTitulo::tcVinculada; break;
        case 4: t->CaracTitulo = TVozuCaracTitulo::tcDescontada; break;
        case 7: t->CaracTitulo = TVozuCaracTitulo::tcDiretaEspecial; break;
        case 8: t->CaracTitulo = TVozuCaracTitulo::tcVendor; break;
        default: t->CaracTitulo = TVozuCaracTitulo::tcSimples; break;
      }
    }
    if (convenio7) {
      // The last ten of the 17 digits at 64 to 80. The seven before them are the agreement, which
      // is not stored with the number.
      t->SetNossoNumero(CampoLinha(l, 71, 80));
    } else {
      // Needs the carteira set above, because the length depends on it and an empty one raises.
      // With 6 characters, carteira "11" gives 11 and the number is read whole at 63 to 73, while
      // "17" gives 5 and it is read at 69 to 73.
      const int s = CalculaTamanhoNossoNumero(t->Carteira(), "", c->Convenio);
      t->SetNossoNumero(s == 11 ? CampoLinha(l, 63, 73) : CampoLinha(l, 69, 73));
    }
    t->ValorDespesaCobranca = LerValorCNAB(pD, "ValorDespesaCobranca", l);
    t->ValorOutrasDespesas = LerValorCNAB(pD, "ValorOutrasDespesas", l);
    // A zero credit date leaves the title's date untouched.
    if (LerNumeroCNAB(pD, "DataCredito", l) != 0) t->DataCredito = LerDataCNAB(pD, "DataCredito", l);
  }
  TamanhoMaximoNossoNum = 10;
}

// The nosso número of a segment T without the agreement the remittance put
// in front of it.
std::string TVozuBancoBrasil::NossoNumeroRetorno240(const std::string& convenio, const std::string& linha) {
  const size_t l = convenio.size();
  // A 17-character number of a 6-character agreement has nothing in front of it and is taken
  // whole.
  if (l == 6 && vero::rtl::Trim(CampoLinha(linha, 38, 57)).size() == 17) return CampoLinha(linha, 38, 54);
  // Reverses NossoNumeroComConvenio in a field that starts at 38: four digits of agreement put the
  // number at 42, six put it at 44 and seven at 45.
  if (l <= 4) return CampoLinha(linha, 42, 48);
  if (l <= 6) return CampoLinha(linha, 44, 48);
  if (l == 7) return CampoLinha(linha, 45, 54);
  return CampoLinha(linha, 38, 57);
}

// Checks the header, then walks the segments: a T opens a title and the U after it completes the
// same one with amounts and dates.
void TVozuBancoBrasil::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB pH = PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240);
  const TLayoutCNAB pT = PadraoCNAB(TRegistroPadraoCNAB::SegmentoT);
  const TLayoutCNAB pU = PadraoCNAB(TRegistroPadraoCNAB::SegmentoU);
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));

  // A date of eight zeros keeps the value passed as atual, so that an absent date does not erase
  // one already there.
  auto data = [](const std::string& linha, int de, TDateTime atual) {
    return CampoLinha(linha, de, de + 7) == "00000000" ? atual : DataRetornoCNAB8(linha, de);
  };
  boleto->DataArquivo = data(l0, 144, boleto->DataArquivo);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroRemessa", l0));
  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  const bool fisica = LerCampoCNAB(pH, "TipoInscricao", l0) == "1";
  // A CPF has 11 digits, so it is read from 22, at the end of the field.
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(fisica ? CampoLinha(l0, 22, 32) : LerCampoCNAB(pH, "CNPJCPF", l0));
  // The leading zeros must go, because the length of the agreement decides where the number is
  // read: "001234567" has to count as 7 characters.
  const std::string convenio = vero::rtl::Trim(RemoveZerosEsquerda(CampoLinha(l0, 33, 41)));

  // Compares by registration alone, before the assignor is replaced below.
  ConfereCedenteRetorno("", "", cnpjcpf, false);
  if (boleto->LeCedenteRetorno) {
    c->SetTipoInscricao(LerNumeroCNAB(pH, "TipoInscricao", l0) == 1 ? TVozuPessoaCedente::pFisica
                                                                  : TVozuPessoaCedente::pJuridica);
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    c->SetAgencia(vero::rtl::Trim(LerCampoCNAB(pH, "Agencia", l0)));
    c->AgenciaDigito = vero::rtl::Trim(LerCampoCNAB(pH, "AgenciaDigito", l0));
    c->SetConta(vero::rtl::Trim(LerCampoCNAB(pH, "Conta", l0)));
    c->ContaDigito = vero::rtl::Trim(LerCampoCNAB(pH, "ContaDigito", l0));
  }
  boleto->ListadeBoletos()->Clear();
  TamanhoMaximoNossoNum = 20;

  // The title of the last T segment. It stays set across lines so that the U segment knows where
  // its values belong, and other segments before the first T are skipped.
  TVozuTitulo* t = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(pT, "TipoRegistro", l) != "3") continue;
    const std::string segmento = LerCampoCNAB(pT, "Segmento", l);
    if (segmento == "T") t = boleto->CriarTituloNaLista();
    if (t == nullptr) continue;
    if (segmento == "T") {
      t->SeuNumero = LerCampoCNAB(pT, "SeuNumero", l);
      t->NumeroDocumento = LerCampoCNAB(pT, "NumeroDocumento", l);
      t->SetCarteira(LerCampoCNAB(pT, "Carteira", l));
      t->SetVencimento(data(l, 74, t->Vencimento()));
      t->SetValorDocumento(LerValorCNAB(pT, "ValorDocumento", l));
      // Uses the assignor's agreement, which the block above may have replaced with that of the
      // file.
      t->SetNossoNumero(NossoNumeroRetorno240(c->Convenio, l));
      t->ValorDespesaCobranca = LerValorCNAB(pT, "ValorDespesaCobranca", l);
      t->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(pT, "Ocorrencia", l)));
      // Five reasons of two characters at 214 to 223. Blank ones are skipped, but "00" is kept and
      // looked up.
      for (int p = 214; p <= 222; p += 2) {
        const std::string motivo = CampoLinha(l, p, p + 1);
        if (vero::rtl::Trim(motivo).empty()) continue;
        t->MotivoRejeicaoComando.push_back(motivo);
        // A1 to A9 stand for 101 to 109.
        const int numero = (motivo[0] == 'A' && motivo[1] >= '1' && motivo[1] <= '9')
                               ? 100 + (motivo[1] - '0')
                               : static_cast<int>(NumeroOuZero(motivo));
        t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(t->OcorrenciaOriginal()->Tipo, numero));
      }
    } else if (segmento == "U") {
      t->CodigoLiquidacao = LerCampoCNAB(pU, "Ocorrencia", l);
      t->ValorMoraJuros = LerValorCNAB(pU, "ValorMoraJuros", l).ToDouble();
      t->ValorDesconto = LerValorCNAB(pU, "ValorDesconto", l);
      t->ValorAbatimento = LerValorCNAB(pU, "ValorAbatimento", l);
      t->ValorIOF = LerValorCNAB(pU, "ValorIOF", l);
      t->ValorPago = LerValorCNAB(pU, "ValorPago", l);
      // The received amount is the net one; the paid amount is stored beside it.
      t->ValorRecebido = LerValorCNAB(pU, "ValorLiquido", l);
      t->ValorOutrasDespesas = LerValorCNAB(pU, "ValorOutrasDespesas", l);
      t->ValorOutrosCreditos = LerValorCNAB(pU, "ValorOutrosCreditos", l);
      t->DataOcorrencia = data(l, 138, t->DataOcorrencia);
      t->DataCredito = data(l, 146, t->DataCredito);
    }
  }
  // Returns to 10, the same value the CNAB 400 reader leaves.
  TamanhoMaximoNossoNum = 10;
}

}  // namespace vero::boleto
