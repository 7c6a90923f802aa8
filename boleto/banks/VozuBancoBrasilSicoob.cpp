/*
 * Writes the CNAB 240 remittance, reads the CNAB 240 return and composes the barcode for Banco do
 * Brasil titles collected through Sicoob. Constant tables give each field's position, width,
 * format and sometimes a fixed value; the record builders supply the remaining values by field
 * name. A remittance is built as header, then one detail per title, then trailer. Detail and
 * trailer both rely on the title list held by VidoZizave(): the first numbers its records by the
 * title's place there, the second sums the list. Reading a return empties that same list, refills
 * it from the file and overwrites the cedente's name and CNPJ/CPF.
 */
#include "boleto/banks/VozuBancoBrasilSicoob.h"

#include "boleto/banks/tabelas/VozuBancoBrasilSicoobOcorrencias.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// The remittance has one header, P and Q per title and one trailer, none
// of them on the standard's records.
constexpr TCampoCNAB kHeader240[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0000"},
    {"TipoRegistro", 8, 1, F::Numero, "1"},
    {"Operacao", 9, 1, F::Texto, "R"},
    {"Zeros10", 10, 7, F::Numero, "0"},
    {"", 17, 2, F::Texto},
    {"Agencia", 19, 4, F::Numero},
    {"CodigoTransmissao", 23, 7, F::Numero},
    {"Conta", 30, 11, F::Numero},
    {"", 41, 30, F::Texto},
    {"NomeCedente", 71, 30, F::Texto},
    {"", 101, 80, F::Texto},
    {"NumeroRemessa", 181, 8, F::Numero},
    {"DataGeracao", 189, 8, F::Data},
    {"Zeros197", 197, 11, F::Numero, "0"},
    {"", 208, 33, F::Texto},
};
// Each entry starts where the previous one ends, and the last (230 plus 11) closes the record at
// 240, so widening one field means moving all that follow. Lote covers eight positions at once:
// its final 3, in position 8, is the detail record type. ValorEncargo is a plain number and not
// centavos, since it holds either a percentage or an amount; the caller scales it.
constexpr TCampoCNAB kSegmentoP[] = {
    {"Lote", 1, 8, F::Numero, "00000003"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "P"},
    {"", 15, 1, F::Texto},
    {"Movimento", 16, 2, F::Numero},
    {"", 18, 23, F::Texto},
    {"NossoNumero", 41, 17, F::Texto},
    {"Nove", 58, 1, F::Numero, "9"},
    {"EspecieDoc", 59, 2, F::Texto},
    {"Dois", 61, 1, F::Numero, "2"},
    {"", 62, 1, F::Texto},
    {"SeuNumero", 63, 15, F::Texto},
    {"Vencimento", 78, 8, F::Data},
    {"ValorDocumento", 86, 15, F::Centavos},
    {"Zeros101", 101, 6, F::Numero, "0"},
    {"Aceite", 107, 1, F::Texto},
    {"", 108, 2, F::Texto},
    {"DataProcessamento", 110, 8, F::Data},
    {"CodigoEncargo", 118, 1, F::Numero},
    {"ValorEncargo", 119, 15, F::Numero},
    {"Zeros134", 134, 9, F::Numero, "0"},
    {"DataDesconto", 143, 8, F::Data},
    {"ValorDesconto", 151, 15, F::Centavos},
    {"", 166, 15, F::Texto},
    {"ValorAbatimento", 181, 15, F::Centavos},
    {"NumeroDocumento", 196, 25, F::Texto},
    {"CodigoProtesto", 221, 1, F::Numero},
    {"DiasProtesto", 222, 2, F::Numero},
    {"Zeros224", 224, 4, F::Numero, "0"},
    {"Moeda", 228, 2, F::Numero, "09"},
    {"Zeros230", 230, 11, F::Numero, "0"},
};
// Repeats the first five fields of segment P, so both records of a title open alike except for the
// letter and the record number. The unnamed entries are blank filler that keeps the width at 240.
constexpr TCampoCNAB kSegmentoQ[] = {
    {"Lote", 1, 8, F::Numero, "00000003"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "Q"},
    {"", 15, 1, F::Texto},
    {"Movimento", 16, 2, F::Numero},
    {"TipoSacado", 18, 2, F::Numero},
    {"CNPJCPFSacado", 20, 14, F::Numero},
    {"NomeSacado", 34, 40, F::Texto},
    {"EnderecoSacado", 74, 40, F::Texto},
    {"BairroSacado", 114, 15, F::Texto},
    {"CEPSacado", 129, 8, F::Numero},
    {"CidadeSacado", 137, 15, F::Texto},
    {"UFSacado", 152, 2, F::Texto},
    {"TipoAvalista", 154, 2, F::Numero},
    {"CNPJCPFAvalista", 156, 14, F::Texto},
    {"NomeAvalista", 170, 40, F::Texto},
    {"", 210, 31, F::Texto},
};
// Position 8 holds the 5 that ends the fixed Lote text. ValorTotal is a plain number field, so the
// caller must pass a total already in centavos.
constexpr TCampoCNAB kTrailer240[] = {
    {"Lote", 1, 8, F::Numero, "00000005"},
    {"", 9, 9, F::Texto},
    {"QtdeRegistros", 18, 6, F::Numero},
    {"ValorTotal", 24, 17, F::Numero},
    {"Zeros41", 41, 6, F::Numero, "0"},
    {"", 47, 194, F::Texto},
};

// The return's records: only the fields read.
constexpr TCampoCNAB kRetornoHeader[] = {
    {"Banco", 1, 3, F::Numero},
    {"NomeCedente", 71, 30, F::Texto},
    {"NumeroArquivo", 158, 6, F::Numero},
    {"DataArquivo", 189, 8, F::Data},
};
// Positions not listed are simply not read, so gaps between entries are expected here.
// TipoRegistro and Segmento are also used to classify the other detail lines. Motivos is ten
// characters wide: five reason codes of two characters.
constexpr TCampoCNAB kSegmentoT[] = {
    {"TipoRegistro", 8, 1, F::Texto},
    {"Segmento", 14, 1, F::Texto},
    {"Ocorrencia", 16, 2, F::Numero},
    {"NossoNumero", 38, 20, F::Texto},
    {"Carteira", 58, 2, F::Texto},
    {"NumeroDocumento", 60, 15, F::Texto},
    {"Vencimento", 75, 8, F::Data},
    {"ValorDocumento", 83, 15, F::Centavos},
    {"SeuNumero", 106, 25, F::Texto},
    {"TipoInscricao", 134, 2, F::Numero},
    {"CNPJCPF", 136, 14, F::Texto},
    {"ValorDespesaCobranca", 200, 15, F::Centavos},
    {"Motivos", 215, 10, F::Texto},
};
// Has no entries for record type or segment; the reader has already tested those through the
// segment T table before it uses this one.
constexpr TCampoCNAB kSegmentoU[] = {
    {"ValorMoraJuros", 18, 15, F::Centavos},
    {"ValorDesconto", 33, 15, F::Centavos},
    {"ValorAbatimento", 48, 15, F::Centavos},
    {"ValorRecebido", 63, 15, F::Centavos},
    {"ValorOutrosCreditos", 123, 15, F::Centavos},
    {"DataOcorrencia", 138, 8, F::Data},
    {"DataCredito", 146, 8, F::Data},
};

// Offers this bank's tables to the base class as functions that build a layout when called. The
// unary plus turns each lambda into a plain function pointer, which lets the whole structure be
// constexpr.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderLote240 = +[] { return TLayoutCNAB(kHeader240); },
      .SegmentoP = +[] { return TLayoutCNAB(kSegmentoP); },
      .SegmentoQ = +[] { return TLayoutCNAB(kSegmentoQ); },
      .SegmentoT = +[] { return TLayoutCNAB(kSegmentoT); },
      .SegmentoU = +[] { return TLayoutCNAB(kSegmentoU); },
      .TrailerLote240 = +[] { return TLayoutCNAB(kTrailer240); },
  };
  // The structure is static, so the reference stays valid after the return.
  return kLayouts;
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoBrasilSicoob(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBrasilSICOOB>(owner);
}

// Two bank numbers live side by side. Numero (1) goes into the barcode, while NumeroCorrespondente
// (756) is written in the remittance header and demanded of the return header. Swapping them would
// break both files.
TVozuBancoBrasilSICOOB::TVozuBancoBrasilSICOOB(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBrasilSicoob);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 9;
  Nome = "Banco do Brasil";
  Numero = 1;
  // Seven digits, added to the ten of the agreement, make the 17 positions of NossoNumero in
  // segment P.
  TamanhoMaximoNossoNum = 7;
  TamanhoConta = 8;
  TamanhoAgencia = 4;
  TamanhoCarteira = 2;
  NumeroCorrespondente = 756;
}

// Root of the check digit, the printed number and the segment P field, so a change here alters all
// three. An agreement shorter than ten digits is filled with zeros; the barcode does its own
// joining and does not pass through here.
std::string TVozuBancoBrasilSICOOB::NossoNumeroCompleto(TVozuTitulo* titulo) {
  return PadLeft(Cedente()->Convenio, 10, '0') + titulo->GetNossoNumero();
}

// Takes a weighted sum over the agreement and nosso número together, with weights running between
// 9 and 2, and reduces it modulo 11. The weights are set after CalculoPadrao and before Calcular,
// because Soma is only read once the calculation has run.
std::string TVozuBancoBrasilSICOOB::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoInicial = 9;
  calc.PesoFinal = 2;
  calc.Documento = NossoNumeroCompleto(titulo);
  calc.Calcular();
  // The remainder itself is the digit; 10 is written 0.
  const int resto = calc.Soma % 11;
  // A sum of 117 leaves 7 and gives "7"; 120 leaves 10 and gives "0"; 110 leaves 0 and also gives
  // "0".
  return resto < 10 ? std::to_string(resto) : std::string("0");
}

std::string TVozuBancoBrasilSICOOB::ComporCodigoBarras(TVozuTitulo* titulo) {
  // With a ten-digit agreement the pieces add up to 43 digits: 3 for the bank, 1 for the currency,
  // 4 for the due date factor, 10 for the value, then a free field of 6 + 10 + 7 + 2 = 25. The
  // check digit inserted at the end brings it to 44. The agreement enters here as stored, without
  // zero filling.
  const std::string codigo = ZerosEsquerda(Numero, 3) + "9" + FatorVencimento(titulo->Vencimento()) +
                             Poem_Zeros(CentavosMeioAcima(titulo->ValorDocumento()), 10) + "000000" +
                             Cedente()->Convenio + titulo->GetNossoNumero() +
                             PadRight(titulo->Carteira(), TamanhoCarteira, '0');
  // Only a ten-digit agreement and a seven-digit nosso número fill the
  // free field exactly; anything else is no barcode a bank reads.
  return InserirDigitoCodigoBarras(codigo);
}

// Prints the same digits that segment P carries, with no separator and without the digit from
// DigitoNossoNumero.
std::string TVozuBancoBrasilSICOOB::FormataNossoNumero(TVozuTitulo* titulo) { return NossoNumeroCompleto(titulo); }

std::string TVozuBancoBrasilSICOOB::FormataCodigoCedente(TVozuTitulo*) {
  // Branch 1234 with digit 5 and account 12345 with digit 6 read "1234-5/00012345-6". The account
  // passes through a number to get its zeros, so one that is not numeric prints as 00000000.
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + Poem_Zeros(vero::rtl::StrToInt64Def(c->Conta(), 0), 8) + "-" +
         c->ContaDigito;
}

// Refuses CNAB 400 by exception on the first title, naming that title and the layout to use, so no
// record is added to the remittance.
void TVozuBancoBrasilSICOOB::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>&) {
  throw EVidoZizave("Título " + titulo->NumeroDocumento + ": remessa CNAB 400 não disponível para o " + Nome +
                    " (Sicoob); use o layout CNAB 240");
}

std::string TVozuBancoBrasilSICOOB::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  // Only the fields without a fixed value in the table are given. The account and its digit share
  // one 11-position field. The date comes from the clock, so the same remittance built on another
  // day differs.
  return MontarRegistroCNAB(
      kHeader240, 240,
      {
          {"Banco", NumeroCorrespondente},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"CodigoTransmissao", c->CodigoTransmissao},
          {"Conta", OnlyNumber(c->Conta()) + c->ContaDigito},
          {"NomeCedente", vero::rtl::UpperCase(TiraAcentos(PadRight(c->Nome, 30, ' ')))},
          {"NumeroRemessa", numeroRemessa},
          {"DataGeracao", TValorCNAB::Data(vero::rtl::Now())},
      });
}

std::string TVozuBancoBrasilSICOOB::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  static constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
      {"DM", "02"}, {"LC", "07"}, {"RC", "17"}, {"NP", "12"}, {"NS", "20"}, {"ND", "19"}, {"DS", "04"},
  };
  // Rewrites the kind on the title itself, so after this call the title holds "02" and no longer
  // "DM". A second call is harmless, because no code equals a listed name. A kind outside the list
  // goes out unchanged.
  for (const auto& [nome, codigo] : kEspecies)
    if (titulo->EspecieDoc == nome) titulo->EspecieDoc = std::string(codigo);

  // The record has room for one charge, and the penalty percentage wins over interest. A title
  // with a 2% penalty and daily interest goes out with code 3 and the 2%; with interest alone it
  // is code 2, and with neither it is code 1 and zero.
  std::string encargo = "1";
  double valorEncargo = 0;
  if (titulo->PercentualMulta > 0) {
    encargo = "3";
    valorEncargo = titulo->PercentualMulta;
  } else if (titulo->ValorMoraJuros > 0) {
    encargo = "2";
    valorEncargo = titulo->ValorMoraJuros;
  }
  // Without a protest date there are no protest days.
  const std::string dias =
      titulo->DataProtesto() > 0 ? Poem_Zeros(DistanciaDias(titulo->Vencimento(), titulo->DataProtesto()), 2) : "00";
  // Gives the record numbers: the third title has index 2, so its P is record 5 and its Q record
  // 6. The title must therefore already be in the shared list, and reordering the list between
  // details would repeat or skip numbers.
  const int indice = VidoZizave()->ListadeBoletos()->IndexOf(titulo);
  // Used in both P and Q, which must agree on the movement. "01" is the fallback passed to the
  // lookup.
  const std::string movimento =
      CodigoRemessaDoTipo(kMovimentosRemessaBrasilSicoob, titulo->OcorrenciaOriginal()->Tipo, true, "01");

  std::string endereco = s->Logradouro + ", " + s->Numero;
  if (!s->Complemento.empty()) endereco += ", " + s->Complemento;
  // A guarantor who is neither a person nor a company gets "09", unlike the payer below, for whom
  // anything but a person is "02".
  const std::string avalista = a->Pessoa == TVozuPessoa::pFisica     ? "01"
                               : a->Pessoa == TVozuPessoa::pJuridica ? "02"
                                                                     : "09";
  // The discount date is sent as 0 when there is no discount, so a date left on the title does not
  // reach the bank. CodigoProtesto follows the text in dias: "05" gives 1, "00" gives 0.
  const std::string p = MontarRegistroCNAB(
      kSegmentoP, 240,
      {
          {"NumeroRegistro", 2 * indice + 1},
          {"Movimento", movimento},
          {"NossoNumero", NossoNumeroCompleto(titulo)},
          {"EspecieDoc", titulo->EspecieDoc},
          {"SeuNumero", PadLeft(titulo->SeuNumero, 15, ' ')},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataProcessamento", TValorCNAB::Data(titulo->DataProcessamento)},
          {"CodigoEncargo", encargo},
          {"ValorEncargo", CentesimosParCNAB(valorEncargo)},
          {"DataDesconto", TValorCNAB::Data(titulo->ValorDesconto > Currency{} ? titulo->DataDesconto : 0)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"NumeroDocumento", PadLeft(titulo->NumeroDocumento, 25, ' ')},
          {"CodigoProtesto", dias == "00" ? "0" : "1"},
          {"DiasProtesto", dias},
      });
  const std::string q = MontarRegistroCNAB(
      kSegmentoQ, 240,
      {
          {"NumeroRegistro", 2 * indice + 2},
          {"Movimento", movimento},
          {"TipoSacado", s->Pessoa == TVozuPessoa::pFisica ? "01" : "02"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", PadLeft(s->NomeSacado, 40, ' ')},
          {"EnderecoSacado", PadLeft(endereco, 40, ' ')},
          {"BairroSacado", PadLeft(s->Bairro, 15, ' ')},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", PadLeft(s->Cidade, 15, ' ')},
          {"UFSacado", PadLeft(s->UF, 2, ' ')},
          {"TipoAvalista", avalista},
          {"CNPJCPFAvalista", PadRight(a->CNPJCPF, 14, '0')},
          {"NomeAvalista", a->NomeAvalista},
      });
  // Both records travel as one string, so the caller adds one entry per title. The trailer's count
  // depends on this.
  return p + kQuebraRegistroCNAB + q;
}

std::string TVozuBancoBrasilSICOOB::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  // Summed as whole centavos, which avoids the rounding drift of adding fractional values.
  int64_t total = 0;
  const TListadeBoletos* titulos = VidoZizave()->ListadeBoletos();
  for (int i = 0; i < titulos->Count(); ++i) total += CentavosMeioAcima(titulos->GetObject(i)->ValorDocumento());
  // Counts by doubling the entries: with the header and three titles, remessa holds 4, giving 8,
  // which is one header, six detail records and this trailer. Splitting P and Q into separate
  // entries would break the sum. The value total comes from the title list and not from remessa,
  // so both must describe the same titles.
  return MontarRegistroCNAB(kTrailer240, 240,
                            {
                                {"QtdeRegistros", static_cast<int64_t>(remessa.size()) * 2},
                                {"ValorTotal", total},
                            });
}

void TVozuBancoBrasilSICOOB::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  // An empty return raises std::out_of_range here, before anything is changed.
  const std::string& l0 = retorno.at(0);
  // The -1 stands in for a bank field that is not a number, so such a file is refused just like
  // one from another bank.
  if (NumeroOuPadrao(LerCampoCNAB(kRetornoHeader, "Banco", l0), -1) != NumeroCorrespondente)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  boleto->DataArquivo = LerDataCNAB(kRetornoHeader, "DataArquivo", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(kRetornoHeader, "NumeroArquivo", l0));
  const std::string nome = LerTextoCNAB(kRetornoHeader, "NomeCedente", l0);
  // The header table has no CNPJ/CPF, so it is taken from the second line, read with the segment T
  // positions.
  const std::string l1 = LinhaOuVazia(retorno, 1);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(LerCampoCNAB(kSegmentoT, "CNPJCPF", l1));
  // Called before the cedente is overwritten below; afterwards it would meet the file's own data
  // instead of the configured one. The file date and number are already stored by now.
  ConfereCedenteRetorno("", "", cnpjcpf, false);
  c->Nome = nome;
  c->SetCNPJCPF(cnpjcpf);
  // Only type 1 makes the cedente a person; every other value, zero included, makes it a company.
  c->SetTipoInscricao(LerNumeroCNAB(kSegmentoT, "TipoInscricao", l1) == 1 ? TVozuPessoaCedente::pFisica
                                                                          : TVozuPessoaCedente::pJuridica);
  // Emptied only after the bank and cedente checks, so a file refused by them leaves the current
  // titles in place.
  boleto->ListadeBoletos()->Clear();
  // The file's nosso número field has 20 positions; the size stays so.
  TamanhoMaximoNossoNum = 20;

  // Looked up once because the loop below tests them on line after line.
  const TCampoCNAB& tipoRegistro = CampoExistenteCNAB(kSegmentoT, "TipoRegistro");
  const TCampoCNAB& segmento = CampoExistenteCNAB(kSegmentoT, "Segmento");
  // Carries the title from its segment T to the line that completes it. While it is null, lines
  // other than T are ignored.
  TVozuTitulo* titulo = nullptr;
  // Skips the header and the last line: a file of six lines is read from index 1 to 4.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(tipoRegistro, l) != "3") continue;
    if (LerCampoCNAB(segmento, l) == "T") {
      titulo = boleto->CriarTituloNaLista();
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(kSegmentoT, "SeuNumero", l));
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(kSegmentoT, "NumeroDocumento", l));
      titulo->SetCarteira(LerCampoCNAB(kSegmentoT, "Carteira", l));
      // A zero date means the field was not filled, and the title keeps the due date it was
      // created with.
      if (NumeroOuZero(LerCampoCNAB(kSegmentoT, "Vencimento", l)) != 0)
        titulo->SetVencimento(LerDataCNAB(kSegmentoT, "Vencimento", l));
      titulo->SetValorDocumento(LerValorCNAB(kSegmentoT, "ValorDocumento", l));
      titulo->ValorDespesaCobranca = LerValorCNAB(kSegmentoT, "ValorDespesaCobranca", l);
      titulo->SetNossoNumero(LerCampoCNAB(kSegmentoT, "NossoNumero", l));
      const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(kSegmentoT, "Ocorrencia", l)));
      titulo->OcorrenciaOriginal()->Tipo = tipo;
      const std::string motivos = LerCampoCNAB(kSegmentoT, "Motivos", l);
      // Steps through the pairs: "03  17    " yields "03" and "17". A blank pair is skipped
      // without ending the loop, so later reasons are still found. Code and description are added
      // together, keeping the two lists in step.
      for (size_t k = 0; k + 1 < motivos.size(); k += 2) {
        const std::string par = motivos.substr(k, 2);
        if (Trim(par).empty()) continue;
        titulo->MotivoRejeicaoComando.push_back(par);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(tipo, static_cast<int>(NumeroOuZero(par))));
      }
    } else if (titulo != nullptr) {
      // Interest and IOF share their positions in this return.
      const Currency juros = LerValorCNAB(kSegmentoU, "ValorMoraJuros", l);
      titulo->ValorIOF = juros;
      titulo->ValorMoraJuros = juros.ToDouble();
      titulo->ValorDesconto = LerValorCNAB(kSegmentoU, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(kSegmentoU, "ValorAbatimento", l);
      titulo->ValorRecebido = LerValorCNAB(kSegmentoU, "ValorRecebido", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(kSegmentoU, "ValorOutrosCreditos", l);
      // As with the due date, a zero in either date field leaves the title's value untouched; a
      // title not yet credited thus gets no credit date from the file.
      if (NumeroOuZero(LerCampoCNAB(kSegmentoU, "DataOcorrencia", l)) != 0)
        titulo->DataOcorrencia = LerDataCNAB(kSegmentoU, "DataOcorrencia", l);
      if (NumeroOuZero(LerCampoCNAB(kSegmentoU, "DataCredito", l)) != 0)
        titulo->DataCredito = LerDataCNAB(kSegmentoU, "DataCredito", l);
    }
  }
}

}  // namespace vero::boleto
