/*
 * Builds bank 77's free field, printed number and CNAB 400 remittance, and reads its CNAB 400
 * return into titles; its CNAB 240 methods refuse. Much of the code turns on the carteira: "112"
 * has an eleven-digit number that already holds its check digit, and the others have ten digits
 * plus one computed here. That width is a shared member reset while a title's number is read, so
 * it reflects the last title read. Remittance records go into one list in the order header,
 * details, trailer, and their sequence numbers and the trailer's count come from its size.
 */
#include "boleto/banks/VozuBancoInter.h"

#include <cmath>
#include <utility>

#include "boleto/banks/tabelas/VozuBancoInterOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "boleto/core/VozuRegistroCNAB.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using T = TVozuTipoOcorrencia;

namespace {
// Compared in the width, free field, printing, remittance and return code, so these must agree on
// what is special about this carteira: eleven digits, the last of them the check digit.
constexpr std::string_view kCarteiraOnze = "112";

using F = TFormatoCampoCNAB;
using R = TRegistroPadraoCNAB;

// The remittance number takes columns 111 to 117, seven digits, the same width NomeArquivoRemessa
// uses in the file name.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    TrocarCampo({"Banco", 77, 3, F::Numero, "077"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "INTER"}),
    IncluirCampo({"NumeroRemessa", 111, 7, F::Numero}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Inter", R::Header400, kDifHeader400};
  return t;
}

// From the due date on the bank moves the payer two places right and puts
// its fine, interest and discount fields where the standard has its own.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"Ocorrencia", 109, 2, F::Numero, "01"}),
    TrocarCampo({"Aceite", 150, 1, F::Texto, "N"}),
    RemoverCampo("DataDocumento"),
    RemoverCampo("DataDesconto"),
    RemoverCampo("ValorDesconto"),
    RemoverCampo("ValorIOF"),
    RemoverCampo("ValorAbatimento"),
    RemoverCampo("TipoSacado"),
    RemoverCampo("CNPJCPFSacado"),
    RemoverCampo("NomeSacado"),
    RemoverCampo("EnderecoSacado"),
    RemoverCampo("BairroSacado"),
    RemoverCampo("CEPSacado"),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    // Written as stored: a carteira of another length is filled or cut.
    IncluirCampo({"Carteira", 21, 3, F::Texto}),
    IncluirCampo({"Agencia", 24, 4, F::Numero, "0001"}),
    IncluirCampo({"Conta", 28, 10, F::Numero}),
    IncluirCampo({"CodigoMulta", 66, 1, F::Texto}),
    IncluirCampo({"ValorMulta", 67, 13, F::Numero}),
    IncluirCampo({"PercentualMulta", 80, 4, F::Numero}),
    IncluirCampo({"DataMulta", 84, 6, F::Numero}),
    IncluirCampo({"NossoNumero", 90, 11, F::Numero}),
    IncluirCampo({"DiasLimite", 140, 2, F::Numero}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"CodigoMora", 160, 1, F::Texto}),
    IncluirCampo({"ValorMoraDia", 161, 13, F::Numero}),
    IncluirCampo({"TaxaMora", 174, 4, F::Numero}),
    IncluirCampo({"DataMora", 178, 6, F::Numero}),
    IncluirCampo({"CodigoDesconto", 184, 1, F::Texto}),
    IncluirCampo({"ValorDesconto", 185, 13, F::Centavos}),
    IncluirCampo({"ZerosDesconto", 198, 4, F::Numero, "0000"}),
    IncluirCampo({"DataDesconto", 202, 6, F::Numero}),
    IncluirCampo({"ValorAbatimento", 208, 13, F::Centavos}),
    IncluirCampo({"TipoSacado", 221, 2, F::Texto}),
    IncluirCampo({"CNPJCPFSacado", 223, 14, F::Numero}),
    IncluirCampo({"NomeSacado", 237, 40, F::Texto}),
    IncluirCampo({"EnderecoSacado", 277, 40, F::Texto}),
    IncluirCampo({"CEPSacado", 317, 8, F::Numero}),
    IncluirCampo({"Mensagem", 325, 70, F::Texto}),
};
// Ocorrencia, Aceite, Agencia and ZerosDesconto are fixed by the list above and not passed by
// MontarDetalheRemessa400. From CodigoMora at 160 the bank's fields run without a gap to the end
// of Mensagem at 394, so a changed width shifts everything after it.
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Inter", R::Detalhe400, kDifDetalhe400};
  return t;
}

// The payer's e-mail and the guarantor: a record the standard does not have.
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

// Columns 2 to 7 hold the record count that MontarTrailerRemessa400 computes.
constexpr TDiferencaCNAB kDifTrailer400[] = {
    IncluirCampo({"QuantidadeRegistros", 2, 6, F::Numero}),
};
TLayoutCNAB Trailer400() {
  static const TLayoutBancoCNAB t{"Inter", R::Trailer400, kDifTrailer400};
  return t;
}

// The return detail keeps the title where the remittance keeps the bank's
// own fields, and the refusal reasons as one text.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    RemoverCampo("BancoCobrador"),
    RemoverCampo("AgenciaCobradora"),
    RemoverCampo("ValorDespesaCobranca"),
    RemoverCampo("ValorOutrasDespesas"),
    RemoverCampo("ValorIOF"),
    RemoverCampo("ValorAbatimento"),
    RemoverCampo("ValorDesconto"),
    RemoverCampo("ValorMoraJuros"),
    RemoverCampo("ValorOutrosCreditos"),
    RemoverCampo("Aceite"),
    RemoverCampo("Motivos"),
    TrocarCampo({"Ocorrencia", 90, 2, F::Numero}),
    TrocarCampo({"DataOcorrencia", 92, 6, F::Data}),
    TrocarCampo({"NumeroDocumento", 98, 10, F::Texto}),
    TrocarCampo({"Vencimento", 119, 6, F::Data}),
    TrocarCampo({"ValorDocumento", 125, 13, F::Centavos}),
    TrocarCampo({"ValorRecebido", 160, 13, F::Centavos}),
    TrocarCampo({"DataCredito", 173, 6, F::Data}),
    IncluirCampo({"Agencia", 24, 4, F::Texto}),
    IncluirCampo({"Conta", 28, 10, F::Texto}),
    IncluirCampo({"NossoNumero", 71, 10, F::Texto}),
    IncluirCampo({"DigitoNossoNumero", 81, 1, F::Texto}),
    IncluirCampo({"Carteira", 87, 3, F::Texto}),
    IncluirCampo({"NomeSacado", 182, 40, F::Texto}),
    IncluirCampo({"CNPJCPFSacado", 227, 14, F::Texto}),
    IncluirCampo({"MotivoRecusa", 241, 140, F::Texto}),
};
// The list above splits the number into ten characters at 71 and its digit at 81, which
// ProcessarRetorno400 joins again for carteira 112.
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Inter", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

// The text of a field as far as the line goes: a short line gives a short
// or empty text, not one filled with blanks.
std::string Trecho(TLayoutCNAB campos, std::string_view nome, const std::string& linha) {
  // Layout columns count from 1 and string offsets from 0, hence the subtraction. The size test is
  // needed because substr raises when the start lies past the end. MotivoRecusa starts at 241 with
  // 140 characters: a 300-character line yields the 60 that exist, and a 240-character line yields
  // an empty text.
  const TCampoCNAB& campo = CampoExistenteCNAB(campos, nome);
  const auto inicio = static_cast<size_t>(campo.Inicio - 1);
  return inicio < linha.size() ? linha.substr(inicio, static_cast<size_t>(campo.Tamanho)) : std::string();
}

// The table is static because the constructor hands out a reference to it. It names the CNAB 400
// records only.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Trailer400 = &Trailer400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// A number times 100 to the nearest integer, halves to even.
int64_t CemVezes(double valor) { return static_cast<int64_t>(std::nearbyint(valor * 100)); }

// Fills but never cuts: 42 in width 7 gives "0000042", while an eight-digit value keeps all its
// digits. The length is compared first because the unsigned subtraction would wrap on a longer
// text.
std::string Zeros(int64_t valor, size_t largura) {
  std::string texto = std::to_string(valor);
  return texto.size() >= largura ? texto : std::string(largura - texto.size(), '0') + texto;
}
}  // namespace

// The caller owns the returned object.
std::unique_ptr<TVozuBancoClass> CriarBancoInter(TVozuBanco* owner) { return std::make_unique<TVozuBancoInter>(owner); }

// The number width of 11 is only a starting value, which CalculaTamanhoNossoNumero replaces. The
// accepted interest codes 0, 1 and 2 are the ones MontarDetalheRemessa400 writes, and Numero has
// to agree with the "077" of the header layout.
TVozuBancoInter::TVozuBancoInter(TVozuBanco* owner) : TVozuBancoClass(owner) {
  Numero = 77;
  Digito = 9;
  Nome = "INTER";
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 9;
  TamanhoCarteira = 3;
  CodigosMoraAceitos = "012";
  DefinirTabelasOcorrencia(kOcorrenciasInter);
  DefinirLayoutsCNAB(LayoutsCNAB());
}

std::string TVozuBancoInter::DefineLocalPagamento() { return "Pagavel em qualquer banco até o vencimento."; }

// Changes the shared width as well as returning it: 11 for carteira 112, 10 for the rest. Code
// that uses the member afterwards gets the width of the last carteira asked about, whatever title
// it is working on.
int TVozuBancoInter::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string&, const std::string&) {
  TamanhoMaximoNossoNum = carteira == kCarteiraOnze ? 11 : 10;
  return TamanhoMaximoNossoNum;
}

// Reading the number sets the width for the title's carteira, so the read
// must come before the width is taken.
std::string TVozuBancoInter::NossoNumeroNaLargura(TVozuTitulo* titulo) {
  const std::string nosso = titulo->GetNossoNumero();
  // Number 25 becomes "00000000025" for carteira 112 and "0000000025" for the others.
  return PadLeft(nosso, TamanhoMaximoNossoNum, '0');
}

std::string TVozuBancoInter::DigitoNossoNumero(TVozuTitulo* titulo) {
  // The number is read before the calculator is set up, which also settles the width. Branch
  // "0001", carteira "110" and number 25 make the document "00011100000000025"; the unpadded
  // branch and carteira count as stored.
  const std::string nosso = NossoNumeroNaLargura(titulo);
  TVozuCalcDigito& calc = CalcDigito();
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.PesoInicial = 2;
  calc.PesoFinal = 1;
  calc.Documento = Cedente()->Agencia() + titulo->Carteira() + nosso;
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// Both forms come to 25 positions: 4 + 3 + 7 + 11 for carteira 112, whose number includes its
// digit, and 4 + 3 + 7 + 10 + 1 for the others. Branch and carteira are not padded, so they must
// already have four and three characters.
std::string TVozuBancoInter::ComporCampoLivre(TVozuTitulo* titulo) {
  const std::string nosso = NossoNumeroNaLargura(titulo);
  std::string campo = Cedente()->Agencia() + titulo->Carteira() + PadLeft(Cedente()->CodigoCedente, 7, '0') + nosso;
  if (titulo->Carteira() != kCarteiraOnze) campo += DigitoNossoNumero(titulo);
  return campo;
}

// A zero number stops here, before the base builds a barcode around it. That includes a carteira
// 112 title after MontarDetalheRemessa400 has set its number to 0: it needs the bank's number,
// such as the one a return brings, before it can be printed.
std::string TVozuBancoInter::ComporCodigoBarras(TVozuTitulo* titulo) {
  if (NumeroOuZero(titulo->GetNossoNumero()) == 0)
    throw vero::rtl::Exception("Banco " + Nome + " Nosso Número não Informado");
  return TVozuBancoClass::ComporCodigoBarras(titulo);
}

std::string TVozuBancoInter::FormataNossoNumero(TVozuTitulo* titulo) {
  const std::string n = NossoNumeroNaLargura(titulo);
  const TVozuCedente* c = Cedente();
  // For carteira 112 the eleventh digit is split off instead of computed: "12345678901" prints as
  // 1234567890-1. The offset 10 relies on the padding to eleven done just above.
  const std::string digito = titulo->Carteira() == kCarteiraOnze ? n.substr(10, 1) : DigitoNossoNumero(titulo);
  return c->Agencia() + c->AgenciaDigito + "/" + titulo->Carteira() + "/" + n.substr(0, 10) + "-" + digito;
}

// The printed code uses the account, while the free field uses CodigoCedente.
std::string TVozuBancoInter::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + c->AgenciaDigito + "/" + c->Conta();
}

// A code without a text keeps its first two digits, as the bank's reasons do.
std::string TVozuBancoInter::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  // The lookup gets the plain number, and only the fallback text is rewritten: an unknown reason 7
  // comes out as "07 - Outros Motivos". The suffix is compared exactly, so a change of its wording
  // or capitals would let the unpadded code through.
  const std::string codigo = IntToStrZero(motivo, 2);
  const std::string texto = DescricaoMotivoRejeicaoTexto(tipo, std::to_string(motivo));
  return texto.ends_with(" - Outros Motivos") ? codigo + " - Outros Motivos" : texto;
}

// Refusing at the header stops a CNAB 240 remittance before it has any content.
std::string TVozuBancoInter::MontarHeaderRemessa240(int) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

void TVozuBancoInter::ProcessarRetorno240(const std::vector<std::string>&) {
  throw vero::rtl::Exception("Não permitido para o layout deste banco.");
}

// Checks the bank in the header, clears the held titles and then creates one title for each type 1
// line between the first and the last. An empty file raises an out-of-range error from at().
void TVozuBancoInter::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = PadraoCNAB(R::HeaderRetorno400);
  // An unreadable bank number becomes -1, which cannot equal Numero.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  // Read once from the header because the loop sees only detail lines; it is stored in the
  // assignor only if LeCedenteRetorno asks for it.
  const std::string nomeCedente = vero::rtl::Trim(LerCampoCNAB(h, "NomeCedente", l0));
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  // Comes after the bank check, so a file from another bank leaves the current titles untouched.
  boleto->ListadeBoletos()->Clear();
  const TLayoutCNAB d = DetalheRetorno400();
  // The first and last lines are left out. The form i + 1 < size() also holds for very short
  // files, where an unsigned size() - 1 could wrap.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (LerCampoCNAB(d, "TipoRegistro", linha) != "1") continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    // Branch and account come from the detail lines, so each one overwrites the assignor and the
    // last detail's values remain.
    if (boleto->LeCedenteRetorno) {
      c->Nome = nomeCedente;
      c->SetAgencia(Trecho(d, "Agencia", linha));
      c->SetConta(Trecho(d, "Conta", linha));
    }
    t->SeuNumero = Trecho(d, "SeuNumero", linha);
    t->NumeroDocumento = Trecho(d, "NumeroDocumento", linha);
    // Must precede the reading of the number below, where t->Carteira() decides whether the digit
    // belongs to it.
    t->SetCarteira(Trecho(d, "Carteira", linha));
    t->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", linha)));
    // A refusal arrives as one text of up to 140 characters, so only the description list is
    // filled and no reason code is stored.
    if (t->OcorrenciaOriginal()->Tipo == T::toRetornoRegistroRecusado)
      t->DescricaoMotivoRejeicaoComando.push_back(Trecho(d, "MotivoRecusa", linha));
    t->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    // The kind is set here rather than read from the line.
    t->EspecieDoc = "DM";
    // A zero date leaves the due date as created; the credit date below is treated the same way.
    if (LerNumeroCNAB(d, "Vencimento", linha) != 0) t->SetVencimento(LerDataCNAB(d, "Vencimento", linha));
    t->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    t->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    // For carteira 112 the digit is part of the number: "1234567890" and "1" are stored as
    // "12345678901", the form FormataNossoNumero splits again. Other carteiras keep ten characters
    // unless the caller asks for the complete number.
    const bool completo = boleto->LerNossoNumeroCompleto || t->Carteira() == kCarteiraOnze;
    const std::string nosso = Trecho(d, "NossoNumero", linha);
    t->SetNossoNumero(completo ? nosso + Trecho(d, "DigitoNossoNumero", linha) : nosso);
    t->Sacado()->NomeSacado = Trecho(d, "NomeSacado", linha);
    t->Sacado()->CNPJCPF = vero::rtl::Trim(Trecho(d, "CNPJCPFSacado", linha));
    if (LerNumeroCNAB(d, "DataCredito", linha) != 0) t->DataCredito = LerDataCNAB(d, "DataCredito", linha);
  }
}

// Keeps the number in the shared member as well as in the record. The header must be the first
// entry, because the details and the trailer count on it.
void TVozuBancoInter::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  NumeroRemessa = numeroRemessa;
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(Header400(), 400,
                                                         {
                                                             {"NomeCedente", Cedente()->Nome},
                                                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                                                             {"NumeroRemessa", static_cast<int64_t>(numeroRemessa)},
                                                         })));
}

// Works out the codes that choose between fields, then appends the detail and, if there is a
// payer's e-mail or a guarantor, a second record. The title is not left untouched: a carteira 112
// title has its number replaced.
void TVozuBancoInter::MontarDetalheRemessa400(TVozuTitulo* t, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = t->Sacado();
  // One text serves two fields and the code picks which gets it; the other gets zero. Interest of
  // 1.50 becomes "150": with code 1 it goes to ValorMoraDia as a daily amount, with code 2 to
  // TaxaMora, whose four digits read 0150.
  const bool mora = t->ValorMoraJuros > 0;
  const std::string codigoMora = !mora ? "0" : t->CodigoMoraJuros == TVozuCodigoJuros::cjValorDia ? "1" : "2";
  const std::string valorMora = mora ? std::to_string(CemVezes(t->ValorMoraJuros)) : "0";
  // Indexed by the position of the value in the discount enumeration, so the two orders must
  // match: position 2 gives "4" and position 3 gives "2". A value past the end gives "0" instead
  // of reading outside the array.
  static constexpr const char* kDesconto[] = {"0", "1", "4", "2", "3", "5", "6"};
  const auto ordinalDesconto = static_cast<size_t>(t->TipoDesconto);
  const std::string codigoDesconto = ordinalDesconto < std::size(kDesconto) ? kDesconto[ordinalDesconto] : "0";
  const std::string pessoa =
      s->Pessoa == TVozuPessoa::pFisica ? "01" : s->Pessoa == TVozuPessoa::pJuridica ? "02" : "99";
  // Only "DM" is translated. Another kind goes out as stored, blank-filled on the left or cut to
  // two characters when the record is built.
  const std::string especie = t->EspecieDoc == "DM" ? "01" : t->EspecieDoc;
  int64_t dias = 0;
  // A limit before the due date, as with a limit left at zero, counts as no days. Dates are
  // floating-point, so the difference is rounded. Only 30 and 60 are sent: a limit 45 days after
  // the due date is written as 0.
  if (t->DataLimitePagto >= t->Vencimento()) dias = std::llround(t->DataLimitePagto - t->Vencimento());
  if (dias != 30 && dias != 60) dias = 0;
  std::string mensagem;
  // Message lines are joined with a blank after each and cut to the 70 characters of the field, so
  // later lines are the ones lost.
  for (const std::string& linha : t->Mensagem) mensagem += linha + " ";
  mensagem = mensagem.substr(0, 70);
  const std::string carteira = vero::rtl::Trim(t->Carteira());
  std::string digito;
  // The remittance sends carteira 112 with a number of zeros, and the change is made in the
  // caller's title: a number it held before is gone after this call.
  if (carteira == kCarteiraOnze) {
    t->SetNossoNumero("0");
    digito = "0";
  } else {
    digito = DigitoNossoNumero(t);
  }
  // Number and digit together fill eleven positions: number 25 with digit 7 gives "00000000257".
  // The title is read again here because the branch above may have changed its number.
  const std::string nosso = PadLeft(t->GetNossoNumero() + digito, 11, '0').substr(0, 11);
  // PercentualMulta holds an amount when MultaValorFixo is set and a rate otherwise. Either is
  // sent times 100 in its own field, with the other at zero: a fixed 5.00 gives 500 in ValorMulta,
  // a 2 percent rate gives 200 in PercentualMulta.
  const bool multa = t->PercentualMulta > 0;
  // This layout has no separate district, city or state fields for the payer, so all parts share
  // the one address field. Removing double blanks closes the gaps left by empty parts.
  const std::string endereco = RemoverEspacosDuplos(
      TiraAcentos(s->Logradouro + " " + s->Numero + " " + s->Complemento + " " + s->Bairro + " " + s->Cidade + " " + s->UF));
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Carteira", carteira},
          {"Conta", c->Conta() + c->ContaDigito},
          {"SeuNumero", t->SeuNumero},
          {"CodigoMulta", !multa ? "0" : t->MultaValorFixo ? "1" : "2"},
          {"ValorMulta", t->MultaValorFixo ? CemVezes(t->PercentualMulta) : int64_t{0}},
          {"PercentualMulta", t->MultaValorFixo ? int64_t{0} : CemVezes(t->PercentualMulta)},
          {"DataMulta", t->DataMulta > 0 && multa ? FormatarData("ddmmyy", t->DataMulta) : ""},
          {"NossoNumero", nosso},
          {"NumeroDocumento", t->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(t->Vencimento())},
          {"ValorDocumento", t->ValorDocumento()},
          {"DiasLimite", dias},
          {"EspecieDoc", PadLeft(especie, 2, ' ').substr(0, 2)},
          {"CodigoMora", codigoMora},
          {"ValorMoraDia", codigoMora == "1" ? valorMora : "0"},
          {"TaxaMora", codigoMora == "2" ? valorMora : "0"},
          {"DataMora", mora ? DataMoraJuros(t, "ddmmyy") : ""},
          {"CodigoDesconto", codigoDesconto},
          {"ValorDesconto", t->ValorDesconto},
          {"DataDesconto", t->ValorDesconto > Currency() ? FormatarData("ddmmyy", t->DataDesconto) : ""},
          {"ValorAbatimento", t->ValorAbatimento},
          {"TipoSacado", pessoa},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", TiraAcentos(s->NomeSacado)},
          {"EnderecoSacado", endereco},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"Mensagem", mensagem},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  // An e-mail alone is enough for the second record; with neither, the title takes a single line.
  if (s->Email.empty() && a->CNPJCPF.empty()) return;
  // Without a guarantor number the guarantor's fields stay blank.
  const bool comAvalista = !a->CNPJCPF.empty();
  auto se = [comAvalista](std::string texto) { return comAvalista ? texto : std::string(); };
  // Built after the detail was added, so the size already includes it: with a header and one
  // detail in the list, this record gets sequence 3.
  const TValoresCNAB valores{
      {"EmailSacado", s->Email},
      {"TipoAvalista", se(a->Pessoa == TVozuPessoa::pFisica ? "01" : "02")},
      {"CNPJCPFAvalista", se(PadLeft(OnlyCPFCNPJAlphaNum(a->CNPJCPF), 14, '0'))},
      // Right-aligned, as the bank reads it.
      {"NomeAvalista", se(PadLeft(TiraAcentos(a->NomeAvalista), 60, ' '))},
      {"EnderecoAvalista", se(RemoverEspacosDuplos(TiraAcentos(a->Logradouro + " " + a->Numero + " " + a->Complemento)))},
      {"BairroAvalista", se(a->Bairro)},
      {"CEPAvalista", se(PadLeft(OnlyNumber(a->CEP), 8, '0'))},
      {"CidadeAvalista", se(a->Cidade)},
      {"UFAvalista", se(a->UF)},
      {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
  };
  // The array is a complete layout of 400 columns and is passed directly, without a standard
  // record beneath it; its unnamed entries are filler.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kAvalista400, 400, valores)));
}

void TVozuBancoInter::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  // Taken before the trailer is added. With a header, two details and one e-mail record the size
  // is 4: the count is 3, which leaves out the header but includes the e-mail record, and the
  // trailer's sequence is 5.
  const auto linhas = static_cast<int64_t>(remessa.size());
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(Trailer400(), 400, {{"QuantidadeRegistros", linhas - 1}, {"Sequencia", linhas + 1}})));
}

// The name is always this bank's, even over one the user set; the folder
// is joined with this platform's separator.
std::string TVozuBancoInter::NomeArquivoRemessa() {
  TVidoZizave* boleto = VidoZizave();
  // Asking for the name also changes state: it replaces the remittance number with NumeroArquivo
  // and stores the new name in the component. Number 12 gives CI400_001_0000012.rem.
  NumeroRemessa = boleto->NumeroArquivo;
  boleto->NomeArqRemessa = "CI400_001_" + Zeros(NumeroRemessa, 7) + ".rem";
  return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
}

}  // namespace vero::boleto
