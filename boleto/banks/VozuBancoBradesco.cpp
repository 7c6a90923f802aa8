/*
 * Composes Bradesco's CNAB 400 and CNAB 240 remittances, the free field of its barcode and the
 * digit of its nosso número, and adjusts how the base reads a return. In CNAB 400 a title is a
 * detail record, then a message and a guarantor record if it has them, numbered from the count of
 * records already written. In CNAB 240 it is segments P and Q, with R when there are further
 * discounts or a fine, numbered by a counter that runs on from title to title. NossoNumeroEDigito
 * gives the CNAB 400 records of one title the same number and digit.
 */
#include "boleto/banks/VozuBancoBradesco.h"

#include <array>
#include <cmath>

#include "boleto/banks/tabelas/VozuBancoBradescoOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;

namespace {
// Discount dates before this day are written as zeros.
constexpr double kInicio2000 = 36526.0;

// Identificacao takes over position 150 from Aceite, and the last 60 positions before the
// sequence, 335 to 394, hold either the guarantor or a message line. District, city and state have
// no fields of their own: the detail joins the district to the address.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("Aceite"),
    RemoverCampo("BairroSacado"),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    IncluirCampo({"Zeros", 2, 19, F::Numero, "0"}),
    IncluirCampo({"Zero", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"Agencia", 25, 5, F::Numero}),
    IncluirCampo({"Conta", 30, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"CodigoBanco", 63, 3, F::Numero, "0"}),
    IncluirCampo({"CodigoMulta", 66, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 67, 4, F::Numero}),
    IncluirCampo({"NossoNumero", 71, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"DescontoDiario", 83, 10, F::Centavos}),
    IncluirCampo({"CarteiraEnvio", 93, 1, F::Numero}),
    IncluirCampo({"EnderecamentoDebito", 106, 1, F::Numero, "2"}),
    IncluirCampo({"BancoCobranca", 140, 8, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Identificacao", 150, 1, F::Texto, "N"}),
    IncluirCampo({"Instrucoes", 157, 4, F::Texto}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Centavos}),
    IncluirCampo({"AvisoSacado", 315, 12, F::Texto}),
    IncluirCampo({"AvalistaOuMensagem", 335, 60, F::Texto}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Bradesco", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

// Four message lines of 80 positions run from 2 to 321, followed by the second and third
// discounts, which the detail record has no room for. Positions 367 to 394 identify the title.
constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem2", 2, 80, F::Texto},
    {"Mensagem3", 82, 80, F::Texto},
    {"Mensagem4", 162, 80, F::Texto},
    {"Mensagem5", 242, 80, F::Texto},
    {"DataDesconto2", 322, 6, F::Data},
    {"ValorDesconto2", 328, 13, F::Centavos},
    {"DataDesconto3", 341, 6, F::Data},
    {"ValorDesconto3", 347, 13, F::Centavos},
    {"", 360, 7, F::Texto},
    {"Carteira", 367, 3, F::Numero},
    {"Agencia", 370, 5, F::Numero},
    {"Conta", 375, 7, F::Numero},
    {"ContaDigito", 382, 1, F::Texto},
    {"NossoNumero", 383, 11, F::Numero},
    {"DigitoNossoNumero", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Positions 367 to 394 match those of the message record, so carteira, account and nosso número
// tie both to the title in the same place.
constexpr TCampoCNAB kAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "7"},
    {"EnderecoAvalista", 2, 45, F::Texto},
    {"CEPAvalista", 47, 8, F::Texto},
    {"CidadeAvalista", 55, 20, F::Texto},
    {"UFAvalista", 75, 2, F::Texto},
    {"", 77, 290, F::Texto},
    {"Carteira", 367, 3, F::Numero},
    {"Agencia", 370, 5, F::Numero},
    {"Conta", 375, 7, F::Numero},
    {"ContaDigito", 382, 1, F::Texto},
    {"NossoNumero", 383, 11, F::Numero},
    {"DigitoNossoNumero", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// From 38 to 58 the fields leave no gap: carteira, five zeros, 11 digits of nosso número, its
// digit and CaracTitulo. A change in one width moves all that follow it.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    TrocarCampo({"Carteira", 38, 3, F::Numero}),
    IncluirCampo({"Zeros", 41, 5, F::Numero, "0"}),
    TrocarCampo({"NossoNumero", 46, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 57, 1, F::Texto}),
    IncluirCampo({"CaracTitulo", 58, 1, F::Numero}),
    TrocarCampo({"TipoDocumento", 60, 1, F::Numero, "1"}),
    TrocarCampo({"ValorMora", 127, 15, F::Centavos}),
    TrocarCampo({"CodigoDesconto", 142, 1, F::Texto}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Bradesco", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    TrocarCampo({"TipoInscricaoAvalista", 154, 1, F::Numero, "0"}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Bradesco", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

// DataMulta is numeric and not a date field because the detail asks for it with its own "ddmmyyyy"
// format. AvisoDebito takes position 231, so the standard's Zero231 has to be removed.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("Zero231"),
    TrocarCampo({"DataMulta", 67, 8, F::Numero}),
    IncluirCampo({"Zeros128", 128, 8, F::Numero, "0"}),
    IncluirCampo({"AvisoDebito", 231, 1, F::Numero, "3"}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Bradesco", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// An empty part in the middle leaves two spaces: "Rua A", "", "Centro" give "Rua A  Centro". Empty
// parts at the start leave none.
std::string Juntar(std::initializer_list<std::string> partes) {
  std::string r;
  for (const std::string& p : partes) {
    if (!r.empty()) r += ' ';
    r += p;
  }
  return r;
}

// Interest per day of delay in the CNAB 400 detail: the product of amount
// and rate is taken with four decimals, the rate rounded, the product cut.
Currency MoraDiaria(TVozuTitulo* titulo) {
  // Amounts are held in ten-thousandths, and the rate is brought to the same scale. For 1000.00 at
  // 1.5 the factors are 10000000 and 15000, and the product divided by 10000 is 15000000, that is
  // 1500.0000.
  const int64_t taxa = std::llround(titulo->ValorMoraJuros * 10000.0);
  // Amount and rate may each have 13 digits: their product needs more than
  // 64 bits.
  const __int128 produto = static_cast<__int128>(titulo->ValorDocumento().Raw()) * taxa / 10000;
  double valor = 0;
  // The two rates are percentages, hence the division by 100. In the example above, 1500 becomes
  // 15.00 a day for a daily rate, or 0.50 for a monthly one spread over 30 days. A monthly amount
  // is only divided by 30.
  switch (titulo->CodigoMoraJuros) {
    case TVozuCodigoJuros::cjValorDia: valor = titulo->ValorMoraJuros; break;
    case TVozuCodigoJuros::cjTaxaMensal: valor = static_cast<double>(produto) / 10000.0 / 100.0 / 30.0; break;
    case TVozuCodigoJuros::cjIsento: valor = 0; break;
    case TVozuCodigoJuros::cjValorMensal: valor = titulo->ValorMoraJuros / 30.0; break;
    case TVozuCodigoJuros::cjTaxaDiaria: valor = static_cast<double>(produto) / 10000.0 / 100.0; break;
  }
  if (CentesimosCNAB(valor) == 0 && titulo->ValorMoraJuros > 0) valor = titulo->ValorMoraJuros;
  // The limit is the largest amount 13 digits hold in cents. Written as a negated comparison, the
  // test also refuses a value that is not a number, for which every comparison is false.
  if (!(std::fabs(valor) <= 99999999999.99))
    throw EVidoZizave("Valor fora do limite para a chave ValorMoraJuros: os juros por dia não cabem no campo de 13 "
                      "dígitos do título " + titulo->NumeroDocumento);
  // Hundredths times 100 give the ten-thousandths Currency is built from: 0.50 is 50, then 5000.
  return Currency::FromRaw(CentesimosCNAB(valor) * 100);
}

}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoBradesco(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBradesco>(owner);
}

namespace {
// Declared ahead because the constructor calls it. The body stands further down in another unnamed
// namespace, which within one source file is the same one.
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

// A derived bank runs this first and then replaces what differs, so the values here are also its
// defaults. With agency 4, carteira 2, nosso número 11, account 7 and a closing zero, the free
// field comes to 25 positions.
TVozuBancoBradesco::TVozuBancoBradesco(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 237;
  Digito = 2;
  Nome = "BRADESCO";
  DefinirTabelasOcorrencia(kOcorrenciasBradesco);
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  LayoutVersaoArquivo = 84;
  LayoutVersaoLote = 42;
  DensidadeGravacao = "06250";
  IdentificacaoSistema = "MX";
  PesoInicialNossoNumero = 0;
  PesoFinalNossoNumero = 7;
  CodigosMoraAceitos = "123";
}

TLayoutCNAB TVozuBancoBradesco::LayoutDetalhe400() { return Detalhe400(); }
// The table is private to this source file; the function lets a derived bank write the same
// guarantor record.
TLayoutCNAB TVozuBancoBradesco::LayoutAvalista400() { return kAvalista400; }
namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  // Holds functions, not built layouts, so the table can be constexpr. The plus sign turns the
  // lambda, which captures nothing, into a plain function pointer.
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .Detalhe400 = &TVozuBancoBradesco::LayoutDetalhe400,
      .Mensagem400 = +[] { return TLayoutCNAB(kMensagem400); },
  };
  return kLayouts;
}
}  // namespace

// Any layout other than c240 gets the CNAB 400 table.
TTabelaOcorrenciasCNAB TVozuBancoBradesco::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  return layout == TVozuLayoutRemessa::c240 ? kOcorrenciasBradesco.Retorno240 : kOcorrenciasBradesco.Retorno400;
}
TTabelaOcorrenciasCNAB TVozuBancoBradesco::OcorrenciasRetornoComuns() { return kOcorrenciasBradesco.RetornoComum; }

std::string TVozuBancoBradesco::FormataDigitoNossoNumero(TVozuCalcDigito& calc) { return DigitoDoResto(calc.Resto); }

// Remainders 2 to 10 give 9 down to 1: remainder 5 gives "6". Remainder 1 would give 10, two
// digits, and becomes "P"; remainder 0 would give 11 and becomes "0".
std::string TVozuBancoBradesco::DigitoDoResto(int resto) {
  if (resto == 0) return "0";
  if (resto == 1) return "P";
  return std::to_string(11 - resto);
}

// Order is agency, carteira, nosso número, account and a final zero. Account "123456789" keeps its
// last seven digits, "3456789", and "123" becomes "0000123". The carteira is not padded, so it
// must come with its two digits for the total to be 25.
std::string TVozuBancoBradesco::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string conta = OnlyNumber(c->Conta());
  const std::string conta7 = conta.size() > 7 ? conta.substr(conta.size() - 7) : PadLeft(conta, 7, '0');
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + titulo->Carteira() +
         PadLeft(titulo->GetNossoNumero(), 11, '0') + conta7 + "0";
}

// Both results are set on every path. When the bank issues the boleto, a title without a number
// goes out with zeros and digit "0", which leaves the numbering to the bank. Under any other
// issuer the title's number is used as it is, and an empty one keeps the digit "0".
void TVozuBancoBradesco::NossoNumeroEDigito(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito) {
  nossoNumero = "0";
  digito = "0";
  const std::string atual = titulo->GetNossoNumero();
  if (Cedente()->ResponEmissao == TVozuResponEmissao::tbBancoEmite) {
    // Only an empty number or one of exactly TamanhoMaximoNossoNum zeros counts as missing; a
    // shorter run of zeros is treated as a real number and gets its digit.
    if (!atual.empty() && atual != std::string(static_cast<size_t>(TamanhoMaximoNossoNum), '0')) {
      nossoNumero = atual;
      digito = DigitoNossoNumero(titulo);
    } else {
      const int tamanho = CalculaTamanhoNossoNumero(titulo->Carteira(), atual, "");
      // A negative length converted to size_t would ask for a huge string, so it is held at 0.
      nossoNumero = std::string(static_cast<size_t>(std::max(tamanho, 0)), '0');
    }
    return;
  }
  nossoNumero = atual;
  if (!atual.empty()) digito = DigitoNossoNumero(titulo);
}

std::string TVozuBancoBradesco::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

// registrosGravados counts the records already in the file, header included, and this one takes
// the next number. Capitals are applied by the caller.
std::string TVozuBancoBradesco::MontarRegistroDetalhe400(TVozuTitulo* titulo, int registrosGravados) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);

  double percentualMulta = titulo->PercentualMulta;
  // A fixed fine becomes its share of the document: 5.00 on 250.00 is 2 percent, written as 200.
  // The test on the amount avoids a division by zero.
  if (titulo->MultaValorFixo) {
    const double documento = titulo->ValorDocumento().ToDouble();
    percentualMulta = documento > 0 ? titulo->PercentualMulta / documento * 100.0 : 0;
  }
  // The guarantor has precedence over the first message line, and the inscription decides, not the
  // name. Its 15 positions, two blanks and 43 of name add up to the 60 of the field.
  std::string avalistaOuMensagem;
  if (!a->CNPJCPF.empty()) {
    avalistaOuMensagem = PadLeft(MaiusculasASCII(OnlyAlphaNum(a->CNPJCPF)), 15, '0') + "  " +
                         PadRight(a->NomeAvalista, 43);
  } else if (!titulo->Mensagem.empty()) {
    avalistaOuMensagem = titulo->Mensagem[0];
  }
  const TDateTime dataDesconto = titulo->DataDesconto >= kInicio2000 ? titulo->DataDesconto : 0;

  // An account digit left empty is sent as "0", and a longer one is cut to its first character.
  // The layout supplies the constants not passed here, such as the zeros and the "N" of
  // Identificacao.
  std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Carteira", NumeroOuZero(titulo->Carteira())},
          {"Agencia", NumeroOuZero(OnlyNumber(c->Agencia()))},
          {"Conta", NumeroOuZero(OnlyNumber(c->Conta()))},
          {"ContaDigito", PrimeiroOuPadrao(vero::rtl::Trim(c->ContaDigito), '0')},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
          {"PercentualMulta", CentesimosCNAB(percentualMulta)},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", digito},
          {"DescontoDiario", titulo->ValorDescontoDiario},
          {"CarteiraEnvio", CodigoCarteiraEnvio(titulo)},
          {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucoes", CodigoProtestoBaixa(titulo)},
          {"MoraDiaria", MoraDiaria(titulo)},
          {"DataDesconto", TValorCNAB::Data(dataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", MaiusculasASCII(OnlyAlphaNum(s->CNPJCPF))},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", Juntar({s->Logradouro, s->Numero, s->Complemento, s->Bairro})},
          {"AvisoSacado", s->Aviso},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"AvalistaOuMensagem", avalistaOuMensagem},
          {"Sequencia", registrosGravados + 1},
      });
  // Appended after the record is built because the key lies beyond position 400. A title with
  // several NF-e sends the first one only.
  if (titulo->ListaDadosNFe()->Count() > 0) registro += titulo->ListaDadosNFe()->GetObject(0)->ChaveNFe;
  return registro;
}

// Changes the title itself, and does so before the test on the number of lines, so the lines stay
// rewritten even when no record comes out. A second call finds them already converted and gives
// the same text.
std::string TVozuBancoBradesco::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  // The message is sent, and kept, in capitals without accents.
  for (std::string& linha : titulo->Mensagem) linha = MaiusculasASCII(TiraAcentos(linha));
  const std::vector<std::string>& m = titulo->Mensagem;
  // The first line belongs to the detail record, so this one starts at the second and is needed
  // only from two lines on. The empty string tells the caller to append nothing.
  if (m.size() < 2) return {};
  auto linha = [&m](size_t i) { return i < m.size() ? m[i] : std::string(); };
  const TVozuCedente* c = Cedente();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  return MontarRegistroCNAB(kMensagem400, 400,
                            {
                                {"Mensagem2", linha(1)},
                                {"Mensagem3", linha(2)},
                                {"Mensagem4", linha(3)},
                                {"Mensagem5", linha(4)},
                                {"DataDesconto2", TValorCNAB::Data(titulo->DataDesconto2)},
                                {"ValorDesconto2", titulo->ValorDesconto2},
                                {"DataDesconto3", TValorCNAB::Data(titulo->DataDesconto3)},
                                {"ValorDesconto3", titulo->ValorDesconto3},
                                {"Carteira", NumeroOuZero(titulo->Carteira())},
                                {"Agencia", NumeroOuZero(OnlyNumber(c->Agencia()))},
                                {"Conta", NumeroOuZero(OnlyNumber(c->Conta()))},
                                {"ContaDigito", c->ContaDigito},
                                {"NossoNumero", nossoNumero},
                                {"DigitoNossoNumero", digito},
                                {"Sequencia", registrosGravados + 1},
                            });
}

std::string TVozuBancoBradesco::MontarRegistroAvalista400(TVozuTitulo* titulo, int registrosGravados) {
  const TVozuCedente* c = Cedente();
  const TVozuSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  // Trim removes the space Juntar leaves when the district is empty. A CEP short of eight digits
  // is filled with zeros on the right.
  return MontarRegistroCNAB(kAvalista400, 400,
                            {
                                {"EnderecoAvalista", vero::rtl::Trim(Juntar({a->Logradouro, a->Numero, a->Bairro}))},
                                {"CEPAvalista", PadRight(OnlyNumber(a->CEP), 8, '0')},
                                {"CidadeAvalista", a->Cidade},
                                {"UFAvalista", a->UF},
                                {"Carteira", titulo->Carteira()},
                                {"Agencia", OnlyNumber(c->Agencia())},
                                {"Conta", c->Conta()},
                                {"ContaDigito", c->ContaDigito},
                                {"NossoNumero", nossoNumero},
                                {"DigitoNossoNumero", digito},
                                {"Sequencia", registrosGravados + 1},
                            });
}

// The size is passed anew for each record. With five records in the file the detail is 6, the
// message 7 and the guarantor 8, or 7 if there is no message.
void TVozuBancoBradesco::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroDetalhe400(titulo, static_cast<int>(remessa.size()))));
  const std::string mensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
  if (!mensagem.empty()) remessa.push_back(MaiusculasRemessa(mensagem));
  // The name decides here, while the detail looks at the inscription: a guarantor with a name but
  // no inscription gets this record and leaves the detail's field to the message.
  if (!titulo->Sacado()->NomeAvalista().empty())
    remessa.push_back(MaiusculasRemessa(MontarRegistroAvalista400(titulo, static_cast<int>(remessa.size()))));
}

// Returns the segments of one title joined in a single string and advances QtdeDetalhesLote by two
// or three. The counter is not reset here, so the numbering goes on with the next title.
std::string TVozuBancoBradesco::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string banco = ZerosEsquerda(Numero, 3);

  // Needs both a protest date and a positive number of days; otherwise code "3" goes with zero
  // days.
  const bool protesto = titulo->DataProtesto() != 0 && titulo->DiasDeProtesto() > 0;
  // The write-off date counts only if it falls after the due date. One set 60 days later sends
  // code "1" and 60 days; otherwise it is code "2" and zero.
  const bool baixa = titulo->DataBaixa != 0 && titulo->DataBaixa > titulo->Vencimento();
  const int64_t diasBaixa =
      baixa ? DiasEntre(titulo->Vencimento(), titulo->DataBaixa) : 0;
  // Brought to whole cents before it becomes Currency, as the segment's field has two decimals. A
  // value of zero or less is sent as zero.
  const Currency mora = titulo->ValorMoraJuros > 0 ? Currency::FromRaw(CentesimosCNAB(titulo->ValorMoraJuros) * 100) : Currency{};
  const Currency desconto = titulo->ValorDesconto > Currency{} ? titulo->ValorDesconto : Currency{};

  std::vector<std::string> segmentos;
  // The counter is raised inside the list, once per segment, so the segments must be built in the
  // order they are sent: a first title counted from zero has P as 1, Q as 2 and R as 3.
  // CodigoResponEmissao fills both issue and distribution, as the same party answers for the two.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Ocorrencia", ocorrencia},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", PrimeiroOuPadrao(vero::rtl::Trim(c->AgenciaDigito), '0')},
          {"Conta", c->Conta()},
          {"ContaDigito", PrimeiroOuPadrao(vero::rtl::Trim(c->ContaDigito), '0')},
          {"Carteira", titulo->Carteira()},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
          {"CaracTitulo", CodigoCaracTitulo(titulo)},
          {"EmissaoBoleto", CodigoResponEmissao()},
          {"DistribuicaoBoleto", CodigoResponEmissao()},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", CodigoMoraJuros(titulo)},
          {"DataMora", DataMoraJuros(titulo, "ddmmyyyy")},
          {"ValorMora", mora},
          {"CodigoDesconto", CodigoDesconto(titulo)},
          {"DataDesconto", DataDesconto(titulo, "ddmmyyyy")},
          {"ValorDesconto", desconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"CodigoProtesto", protesto ? CodigoTipoDiasProtesto(titulo) : std::string("3")},
          {"DiasProtesto", protesto ? static_cast<int64_t>(titulo->DiasDeProtesto()) : int64_t{0}},
          {"CodigoBaixa", baixa ? "1" : "2"},
          {"DiasBaixa", diasBaixa},
      }));
  // A payer whose kind is not pJuridica is sent as "1", the unknown kind included.
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Ocorrencia", ocorrencia},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", MaiusculasASCII(OnlyAlphaNum(s->CNPJCPF))},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", Juntar({s->Logradouro, s->Numero, s->Complemento, s->Bairro})},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"CNPJCPFAvalista", MaiusculasASCII(OnlyAlphaNum(a->CNPJCPF))},
          {"NomeAvalista", a->NomeAvalista},
      }));
  // Segment R exists only for a second or third discount or a fine; without them it is left out
  // and takes no number.
  const bool segmentoR = titulo->TipoDesconto2 != TVozuTipoDesconto::tdSemTipoDesconto ||
                         titulo->TipoDesconto3 != TVozuTipoDesconto::tdSemTipoDesconto || titulo->PercentualMulta > 0;
  if (segmentoR) {
    // A date or amount left on the title is ignored while its discount has no kind. A title with
    // just a fine therefore sends zeros in both discounts.
    auto dataSe = [](TVozuTipoDesconto tipo, TDateTime data) {
      return TValorCNAB::Data(tipo != TVozuTipoDesconto::tdSemTipoDesconto && data > 0 ? data : 0);
    };
    auto valorSe = [](TVozuTipoDesconto tipo, Currency valor) {
      return tipo != TVozuTipoDesconto::tdSemTipoDesconto && valor > Currency{} ? valor : Currency{};
    };
    segmentos.push_back(MontarRegistroCNAB(
        SegmentoR(), 240,
        {
            {"Banco", banco},
            {"NumeroRegistro", ++QtdeDetalhesLote},
            {"Ocorrencia", ocorrencia},
            {"CodigoDesconto2", CodigoTipoDesconto(titulo->TipoDesconto2)},
            {"DataDesconto2", dataSe(titulo->TipoDesconto2, titulo->DataDesconto2)},
            {"ValorDesconto2", valorSe(titulo->TipoDesconto2, titulo->ValorDesconto2)},
            {"CodigoDesconto3", CodigoTipoDesconto(titulo->TipoDesconto3)},
            {"DataDesconto3", dataSe(titulo->TipoDesconto3, titulo->DataDesconto3)},
            {"ValorDesconto3", valorSe(titulo->TipoDesconto3, titulo->ValorDesconto3)},
            {"CodigoMulta", CodigoMulta(titulo)},
            {"DataMulta", DataMulta(titulo, "ddmmyyyy")},
            {"PercentualMulta", titulo->PercentualMulta > 0
                                    ? CentesimosCNAB(titulo->PercentualMulta)
                                    : int64_t{0}},
        }));
  }
  return JuntarRegistrosCNAB(segmentos);
}

void TVozuBancoBradesco::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // With the full nosso número the digit comes along: one more character.
  TRestaurarTamanhoNossoNum restaurar{*this, TamanhoMaximoNossoNum};
  // The size is raised from the value the guard saved, 11 to 12, and so the guard has to be built
  // first. The derived bank that calls this method gets the same treatment.
  if (VidoZizave()->LerNossoNumeroCompleto) TamanhoMaximoNossoNum = restaurar.Valor() + 1;
  TVozuBancoClass::ProcessarRetorno400(retorno);
}

// The base reads its part first. The address takes positions 29 to 105 of the line and the
// transaction identifier 106 to 140; the dynamic QR code is built only when both have text, and
// otherwise the title stays as the base left it.
void TVozuBancoBradesco::LerDadosPIXRetorno(TVozuTitulo* titulo, const std::string& linha) {
  TVozuBancoClass::LerDadosPIXRetorno(titulo, linha);
  const std::string url = vero::rtl::Trim(CampoLinha(linha, 29, 105));
  const std::string txId = vero::rtl::Trim(CampoLinha(linha, 106, 140));
  if (!url.empty() && !txId.empty()) titulo->GetQrCode()->PIXQRCodeDinamico(url, txId, titulo);
}

}  // namespace vero::boleto
