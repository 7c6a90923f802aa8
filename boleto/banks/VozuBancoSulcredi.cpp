/*
 * Builds the bank's CNAB 240 remittance as text and reads its return back into titles. A
 * remittance runs header, one detail call per title, then trailer: the header zeroes the batch
 * counters, each detail advances them and numbers its segments from them, and the trailer prints
 * and clears them, so the calls must keep that order. The tables at the top say where the segments
 * depart from the standard, and the constructor hands them to the base. Barcode and segment P
 * carry the same number from FormataNossoNumero, without its hyphen. A return has its header
 * checked before the title list is refilled.
 */
#include "boleto/banks/VozuBancoSulcredi.h"

#include <cmath>

#include "boleto/banks/tabelas/VozuBancoSulcrediOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
// Positions 38 to 57 take the whole twenty-digit nosso número, check digit included. Fields given
// a value here, such as EmissaoBoleto, DistribuicaoBoleto and the closing 1 in position 240, are
// fixed, so MontarDetalheRemessa240 does not pass them. CodigoBaixa and DiasBaixa are text so that
// they can go out as blanks when the title has no write-off.
constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("AgenciaDigito"),
    IncluirCampo({"DigitoAgenciaConta", 37, 1, F::Texto}),
    TrocarCampo({"NossoNumero", 38, 20, F::Numero}),
    TrocarCampo({"FormaCadastramento", 59, 1, F::Numero}),
    TrocarCampo({"EmissaoBoleto", 61, 1, F::Numero, "2"}),
    TrocarCampo({"DistribuicaoBoleto", 62, 1, F::Numero, "2"}),
    TrocarCampo({"CodigoBaixa", 224, 1, F::Texto}),
    TrocarCampo({"DiasBaixa", 225, 3, F::Texto}),
    IncluirCampo({"Fim", 240, 1, F::Numero, "1"}),
};

// The postal code is split into 129 to 133 and 134 to 136. The standard field is removed before
// its name is used again for the first five digits: 01310-100 goes out as 01310 and 100.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("CEPSacado"),
    IncluirCampo({"CEPSacado", 129, 5, F::Numero}),
    IncluirCampo({"SufixoCEPSacado", 134, 3, F::Numero}),
};

// No second or third discount: their fields are fixed zeros.
constexpr TDiferencaCNAB kDifSegmentoR[] = {
    TrocarCampo({"CodigoDesconto2", 18, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto2", 19, 8, F::Numero, "0"}),
    TrocarCampo({"ValorDesconto2", 27, 15, F::Numero, "0"}),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto3", 43, 8, F::Numero, "0"}),
    TrocarCampo({"ValorDesconto3", 51, 15, F::Numero, "0"}),
    TrocarCampo({"DataMulta", 67, 8, F::Numero}),
};

// The return's nosso número: eleven characters inside the twenty.
constexpr TDiferencaCNAB kDifSegmentoT[] = {
    TrocarCampo({"NossoNumero", 42, 11, F::Texto}),
};

const TLayoutsCNAB& LayoutsCNAB() {
  // Static storage lets the table outlive the bank objects that are given it. The designated
  // initialisers must follow the member order of TLayoutsCNAB, and records left out here keep
  // their default values.
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoP = &TVozuBancoSulcredi::LayoutSegmentoP,
      .SegmentoQ = &TVozuBancoSulcredi::LayoutSegmentoQ,
      .SegmentoR = &TVozuBancoSulcredi::LayoutSegmentoR,
      .SegmentoT = &TVozuBancoSulcredi::LayoutSegmentoT,
  };
  return kLayouts;
}

// A date field of a return read as "DD/MM/YYYY"; none for zeros.
bool DataRetorno(const TCampoCNAB& campo, const std::string& linha, TDateTime& data) {
  // Eight zeros count as no date: the function then gives false and leaves data untouched, so a
  // caller may pass a field that already holds a value. 05032024 is compared as 05/03/2024 and
  // goes on to be read.
  const std::string texto = LerCampoCNAB(campo, linha);
  if (texto.substr(0, 2) + "/" + texto.substr(2, 2) + "/" + texto.substr(4, 4) == "00/00/0000") return false;
  data = LerDataCNAB(campo, linha);
  return true;
}

// Fits a text into a one-position field: "12" gives "1", and an empty text gives the fallback.
std::string PrimeiroOu(const std::string& texto, const char* padrao) {
  return texto.empty() ? std::string(padrao) : texto.substr(0, 1);
}
}  // namespace

// The caller owns the new bank through the unique_ptr; the owner pointer is only handed on to the
// constructor.
std::unique_ptr<TVozuBancoClass> CriarBancoSulcredi(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoSulcredi>(owner);
}

// The layout is built on the first call and reused afterwards, as in the three functions below.
// Each pairs a standard record with this bank's differences from it.
TLayoutCNAB TVozuBancoSulcredi::LayoutSegmentoP() {
  static const TLayoutBancoCNAB t{"Sulcredi", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}
TLayoutCNAB TVozuBancoSulcredi::LayoutSegmentoQ() {
  static const TLayoutBancoCNAB t{"Sulcredi", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}
TLayoutCNAB TVozuBancoSulcredi::LayoutSegmentoR() {
  static const TLayoutBancoCNAB t{"Sulcredi", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}
TLayoutCNAB TVozuBancoSulcredi::LayoutSegmentoT() {
  static const TLayoutBancoCNAB t{"Sulcredi", TRegistroPadraoCNAB::SegmentoT, kDifSegmentoT};
  return t;
}

TVozuBancoSulcredi::TVozuBancoSulcredi(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  DefinirTabelasOcorrencia(kOcorrenciasSulcredi);
  Numero = 322;
  Digito = 0;
  Nome = "SULCREDI";
  // Eleven is also the padding width in BaseNossoNumero. With seven digits of agreement and the
  // fixed 9 it makes the nineteen digits that segment P and the barcode count on, so another value
  // would shift both.
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 5;
  TamanhoCarteira = 2;
  // The empty density is padded to 00000 in the file header.
  DensidadeGravacao = "";
  LayoutVersaoArquivo = 103;
  LayoutVersaoLote = 60;
  QtdeDetalhesLote = 0;
  QtdeTitulosLote = 0;
  ValorTotalLote = 0;
}

// Agreement 1234 and number 56 give 0001234, 9 and 00000000056, joined as 0001234900000000056. The
// agreement is trimmed first so that stray blanks do not take the place of padding zeros.
std::string TVozuBancoSulcredi::BaseNossoNumero(TVozuTitulo* titulo) {
  return PadLeft(Trim(Cedente()->Convenio), 7, '0') + "9" +
         PadLeft(titulo->GetNossoNumero(), TamanhoMaximoNossoNum, '0');
}

// Modulo 10, weights 2 and 1 from the right, a product above 9 counting
// the sum of its digits.
std::string TVozuBancoSulcredi::DigitoNossoNumero(TVozuTitulo* titulo) {
  // The calculator is held by reference and may carry settings from an earlier use, so rule,
  // weights and document are set again before Calcular, and the digit is read right after it.
  TVozuCalcDigito& calc = CalcDigito();
  calc.Regra = TVozuRegraDigito::rdModulo10;
  calc.PesoInicial = 2;
  calc.PesoFinal = 1;
  calc.Documento = BaseNossoNumero(titulo);
  calc.Calcular();
  return std::to_string(calc.Digito);
}

// This is the printed form; the barcode and segment P strip the hyphen again to get their twenty
// digits.
std::string TVozuBancoSulcredi::FormataNossoNumero(TVozuTitulo* titulo) {
  return BaseNossoNumero(titulo) + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoSulcredi::FormataCodigoCedente(TVozuTitulo*) {
  return Cedente()->Agencia() + "/" + Cedente()->Conta();
}

std::string TVozuBancoSulcredi::ComporCodigoBarras(TVozuTitulo* titulo) {
  // The free field has to be 25 characters long: 01, then the twenty digits padded to 23, so three
  // zeros stand between them.
  const std::string campoLivre = "01" + PadLeft(RemoveString("-", FormataNossoNumero(titulo)), 23, '0');
  // Raw counts ten-thousandths, so adding 50 before the division rounds half a cent up: 123.455 is
  // 1234550 and gives 12346 cents.
  const int64_t centavos = (titulo->ValorDocumento().Raw() + 50) / 100;
  // Bank (3), currency 9 (1), due date factor (4), amount (10) and free field (25) make 43 digits;
  // the check digit inserted next brings the barcode to its 44.
  const std::string codigo =
      ZerosEsquerda(Numero, 3) + "9" + FatorVencimento(titulo->Vencimento()) + ZerosEsquerda(centavos, 10) + campoLivre;
  return InserirDigitoCodigoBarras(codigo);
}

// Its own reason texts, by kind and code; a pair outside them names the code.
std::string TVozuBancoSulcredi::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  // Codes are looked up with two characters, so 3 is searched as 03 and, when the table lacks it,
  // reads "03 - Outros Motivos".
  const std::string codigo = ZerosEsquerda(motivo, 2);
  const TMotivoCNAB* m = MotivoDoCodigo(TabelasOcorrencia().Motivos240, tipo, codigo);
  return m != nullptr ? std::string(m->Texto) : codigo + " - Outros Motivos";
}

// The texts of the CNAB 400 return stay the base's: none.
std::string TVozuBancoSulcredi::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia, const std::string&) { return {}; }

// Fills position 59 of segment P from the assignor's kind of carteira, not from the title's:
// simple gives 2, any other kind gives 1.
std::string TVozuBancoSulcredi::CodigoFormaCadastramento() {
  return Cedente()->TipoCarteira == TVozuTipoCarteira::tctSimples ? "2" : "1";
}

void TVozuBancoSulcredi::MontarDetalheRemessa400(TVozuTitulo*, std::vector<std::string>&) {
  // The exception stops the remittance at its first title, so no file goes out with its details
  // left out.
  throw EVidoZizave("Remessa CNAB400 não disponível para o " + Nome);
}

std::string TVozuBancoSulcredi::MontarHeaderRemessa240(int numeroRemessa) {
  // A remittance stopped before its trailer must not leave its counts to
  // this one.
  QtdeDetalhesLote = 0;
  QtdeTitulosLote = 0;
  ValorTotalLote = 0;
  const TVozuCedente* c = Cedente();
  // The clock is read once so that the file's date and time and the batch's date belong to the
  // same moment.
  const TDateTime agora = vero::rtl::Now();
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string cnpjcpf = Trim(OnlyAlphaNum(c->CNPJCPF()));
  const std::string convenio = PadLeft(c->Convenio, 20);
  const std::string agencia = PadLeft(OnlyNumber(c->Agencia()), 5, '0');
  // Fourteen characters go in as one piece: the account in twelve, its digit, then the digit of
  // agency and account. Account 12345 with digit 6 and no second digit gives 000000012345, 6 and a
  // blank. A missing account digit becomes 0, a missing second digit a blank.
  const std::string blocoConta = PadLeft(OnlyNumber(c->Conta()), 12, '0') + PrimeiroOu(c->ContaDigito, "0") +
                                 PrimeiroOu(c->DigitoVerificadorAgenciaConta, " ");
  const std::string arquivo = MontarRegistroCNAB(LayoutHeaderArquivo240(), 240,
                                                 {
                                                     {"Banco", banco},
                                                     {"TipoInscricao", CodigoTipoInscricao()},
                                                     {"CNPJCPF", PadLeft(cnpjcpf, 14, '0')},
                                                     {"Convenio", convenio},
                                                     {"Agencia", agencia},
                                                     {"AgenciaDigito", " "},
                                                     {"BlocoConta", blocoConta},
                                                     {"NomeCedente", c->Nome},
                                                     {"NomeBanco", Nome},
                                                     {"DataGeracao", FormatarData("ddmmyyyy", agora)},
                                                     {"HoraGeracao", FormatarData("hhnnss", agora)},
                                                     {"NumeroRemessa", ZerosEsquerda(numeroRemessa, 6)},
                                                     {"VersaoLayout", ZerosEsquerda(LayoutVersaoArquivo, 3)},
                                                     {"Densidade", PadLeft(DensidadeGravacao, 5, '0')},
                                                     {"Reservado", ""},
                                                 });
  // The batch header has wider fields than the file header: 15 positions against 14 for the tax
  // number, and 8 against 6 for the remittance number.
  const std::string lote = MontarRegistroCNAB(LayoutHeaderLote240(), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"VersaoLote", ZerosEsquerda(LayoutVersaoLote, 3)},
                                                  {"TipoInscricao", CodigoTipoInscricao()},
                                                  {"CNPJCPF", PadLeft(cnpjcpf, 15, '0')},
                                                  {"Convenio", convenio},
                                                  {"Agencia", agencia},
                                                  {"AgenciaDigito", " "},
                                                  {"BlocoConta", blocoConta},
                                                  {"NomeCedente", c->Nome},
                                                  {"NumeroRemessa", ZerosEsquerda(numeroRemessa, 8)},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  // Both records return in one string, with a break between them and none after the second.
  return MaiusculasRemessa(arquivo) + kQuebraRegistroCNAB + MaiusculasRemessa(lote);
}

std::string TVozuBancoSulcredi::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);

  // Interest below the last decimal the bank keeps counts as none.
  std::string codigoMora = CodigoMoraJuros(titulo);
  std::string dataMora = "00000000";
  // Without interest, code 3 replaces whatever CodigoMoraJuros gave and the date stays at zeros,
  // so that code and date agree in segment P.
  if (TruncarDecimais(titulo->ValorMoraJuros, static_cast<int8_t>(CasasDecimaisMoraJuros)) > 0)
    dataMora = DataMoraJuros(titulo, "ddmmyyyy");
  else
    codigoMora = "3";
  // Code 2 is left to FormataMoraJurosRemessa; under the other codes the value goes in hundredths,
  // 1.50 as 000000000000150. The code must have its final value by this point, as it picks the
  // format.
  const std::string valorMora = codigoMora == "2" ? FormataMoraJurosRemessa(15, titulo)
                                                  : ZerosEsquerda(CentesimosParCNAB(titulo->ValorMoraJuros), 15);

  // A protest needs both a date and a positive number of days. Otherwise segment P gets code 3 and
  // zero days.
  const bool protesto = titulo->DataProtesto() != 0 && titulo->DiasDeProtesto() > 0;
  // A write-off counts only when it falls after the due date. Due on the 10th and written off on
  // the 25th of the same month gives code 1 and 015 days; on or before the due date both fields go
  // out blank.
  const bool baixa = titulo->DataBaixa != 0 && titulo->DataBaixa > titulo->Vencimento();
  const std::string tipoSacado = CodigoTipoSacado(titulo);
  const std::string cep = OnlyNumber(s->CEP);

  // The counter holds the last segment number used. This step moves it to the next one, P and Q
  // advance it after taking theirs, and R only reads it: the first title gets 1, 2 and 3, the
  // second 4, 5 and 6. A further segment would need its own step, or the numbers and the trailer's
  // count would go wrong.
  ++QtdeDetalhesLote;
  ++QtdeTitulosLote;
  // The total is kept as a double and turned into cents only in the trailer.
  ValorTotalLote += titulo->ValorDocumento().ToDouble();

  std::vector<std::string> segmentos;
  segmentos.push_back(MontarRegistroCNAB(
      LayoutSegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", QtdeDetalhesLote++},
          {"Ocorrencia", ocorrencia},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", PrimeiroOu(c->ContaDigito, "0")},
          {"DigitoAgenciaConta", PrimeiroOu(c->DigitoVerificadorAgenciaConta, " ")},
          {"NossoNumero", RemoveString("-", FormataNossoNumero(titulo))},
          {"Carteira", CodigoCaracTitulo(titulo)},
          {"FormaCadastramento", CodigoFormaCadastramento()},
          {"TipoDocumento", CodigoTipoDocumento()},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", codigoMora},
          {"DataMora", dataMora},
          {"ValorMora", valorMora},
          {"CodigoDesconto", CodigoDesconto(titulo)},
          {"DataDesconto", DataDesconto(titulo, "ddmmyyyy")},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", protesto ? CodigoTipoDiasProtesto(titulo) : std::string("3")},
          {"DiasProtesto", protesto ? static_cast<int64_t>(titulo->DiasDeProtesto()) : int64_t{0}},
          {"CodigoBaixa", baixa ? "1" : " "},
          {"DiasBaixa", baixa ? ZerosEsquerda(DistanciaDias(titulo->Vencimento(), titulo->DataBaixa), 3)
                              : std::string(3, ' ')},
      }));
  // A two-character kind of payer such as 01 is cut to its last digit for the one-position field.
  // The suffix is taken only from a postal code of more than five digits, since substr throws when
  // it starts beyond the end.
  segmentos.push_back(MontarRegistroCNAB(
      LayoutSegmentoQ(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", QtdeDetalhesLote++},
          {"Ocorrencia", ocorrencia},
          {"TipoInscricaoSacado", tipoSacado.size() > 1 ? tipoSacado.substr(1, 1) : tipoSacado},
          {"CNPJCPFSacado", Trim(OnlyAlphaNum(s->CNPJCPF))},
          {"NomeSacado", Trim(s->NomeSacado)},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", Trim(s->Bairro)},
          {"CEPSacado", cep.substr(0, 5)},
          {"SufixoCEPSacado", cep.size() > 5 ? cep.substr(5, 3) : std::string()},
          {"CidadeSacado", Trim(s->Cidade)},
          {"UFSacado", s->UF},
          {"TipoInscricaoAvalista", CodigoTipoSacadoAvalista(titulo)},
          {"CNPJCPFAvalista", a->CNPJCPF},
          {"NomeAvalista", a->NomeAvalista},
      }));
  // R closes the title, so the counter stays on its number, which is also the count of segments so
  // far.
  segmentos.push_back(MontarRegistroCNAB(LayoutSegmentoR(), 240,
                                         {
                                             {"Banco", banco},
                                             {"NumeroRegistro", QtdeDetalhesLote},
                                             {"Ocorrencia", ocorrencia},
                                             {"CodigoMulta", CodigoMulta(titulo)},
                                             {"DataMulta", DataMulta(titulo, "ddmmyyyy")},
                                             {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
                                         }));
  for (std::string& segmento : segmentos) segmento = MaiusculasRemessa(segmento);
  return JuntarRegistrosCNAB(segmentos);
}

// The batch trailer counts the detail segments only, not its header and
// itself.
std::string TVozuBancoSulcredi::MontarTrailerRemessa240(const std::vector<std::string>&) {
  // The destructor clears the counters on every way out, also when a record fails to build. On the
  // normal way the returned text has already been made from them.
  struct TZerar {
    TVozuBancoSulcredi& banco;
    ~TZerar() {
      banco.QtdeDetalhesLote = 0;
      banco.QtdeTitulosLote = 0;
      banco.ValorTotalLote = 0;
    }
  } zerar{*this};
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string lote = MontarRegistroCNAB(
      LayoutTrailerLote240(), 240,
      {
          {"Banco", banco},
          {"QtdeRegistros", ZerosEsquerda(QtdeDetalhesLote, 6)},
          {"QtdeSimples", ZerosEsquerda(QtdeTitulosLote, 6)},
          {"ValorSimples", ZerosEsquerda(CentesimosParCNAB(ValorTotalLote), 17)},
      });
  // The file's count adds four records: its own header and trailer and those of the batch. Two
  // titles give 6 in the batch trailer and 10 here.
  const std::string arquivo = MontarRegistroCNAB(LayoutTrailerArquivo240(), 240,
                                                 {{"Banco", banco}, {"QtdeRegistros", ZerosEsquerda(QtdeDetalhesLote + 4, 6)}});
  return MaiusculasRemessa(lote) + kQuebraRegistroCNAB + MaiusculasRemessa(arquivo);
}

void TVozuBancoSulcredi::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const TLayoutCNAB h = LayoutHeaderArquivo240(), t = LayoutSegmentoT(), u = LayoutSegmentoU();
  // An empty return throws here, before anything has been changed.
  const std::string& l0 = retorno.at(0);
  // A bank field that is not a number reads as -1 and so fails the comparison.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  // The header goes into locals first, so that a file of another assignor can be refused before
  // the assignor or the file data change.
  const TDateTime dataArquivo = LerDataCNAB(h, "DataGeracao", l0);
  const int64_t numeroArquivo = NumeroOuZero(LerCampoCNAB(h, "NumeroRemessa", l0));
  const std::string nome = LerTextoCNAB(h, "NomeCedente", l0);
  const std::string cnpjcpf = OnlyAlphaNum(LerCampoCNAB(h, "CNPJCPF", l0));
  const std::string convenio = LerTextoCNAB(h, "Convenio", l0);
  // The tax number is compared only when the assignor is not to be taken from the file. Both sides
  // lose their punctuation first, so a formatted number still matches.
  if (!boleto->LeCedenteRetorno && OnlyAlphaNum(c->CNPJCPF()) != cnpjcpf)
    throw vero::rtl::Exception("CNPJ\\CPF do arquivo inválido");
  boleto->DataArquivo = dataArquivo;
  boleto->NumeroArquivo = static_cast<int>(numeroArquivo);
  // The kind first: the tax number is checked against it.
  c->SetTipoInscricao(NumeroOuZero(LerCampoCNAB(h, "TipoInscricao", l0)) == 1 ? TVozuPessoaCedente::pFisica
                                                                              : TVozuPessoaCedente::pJuridica);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
  }

  // Clearing waits until the checks have passed, so a file they refuse leaves the earlier titles
  // in place.
  boleto->ListadeBoletos()->Clear();
  // The fields of segment T are looked up by name once, outside the loop that reads them for each
  // title.
  const TCampoCNAB& cTipo = CampoExistenteCNAB(t, "TipoRegistro");
  const TCampoCNAB& cSegmento = CampoExistenteCNAB(t, "Segmento");
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(t, "SeuNumero");
  const TCampoCNAB& cDocumento = CampoExistenteCNAB(t, "NumeroDocumento");
  const TCampoCNAB& cCarteira = CampoExistenteCNAB(t, "Carteira");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(t, "Vencimento");
  const TCampoCNAB& cValor = CampoExistenteCNAB(t, "ValorDocumento");
  const TCampoCNAB& cNossoNumero = CampoExistenteCNAB(t, "NossoNumero");
  const TCampoCNAB& cDespesa = CampoExistenteCNAB(t, "ValorDespesaCobranca");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(t, "Ocorrencia");
  const TCampoCNAB& cMotivos = CampoExistenteCNAB(t, "Motivos");
  TVozuTitulo* titulo = nullptr;
  // The loop leaves out the first and last lines, the file's header and trailer. The batch's
  // header and trailer drop out by their record type, since details are type 3.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(cTipo, l) != "3") continue;
    // A T line opens a title and the detail line after it completes that title, so titulo has to
    // keep its value from one turn to the next. A detail line before the first T is skipped.
    if (LerCampoCNAB(cSegmento, l) == "T") {
      titulo = boleto->CriarTituloNaLista();
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(cSeuNumero, l));
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(cDocumento, l));
      titulo->SetCarteira(LerCampoCNAB(cCarteira, l));
      TDateTime vencimento = 0;
      // A due date of zeros leaves the new title's date as it was created.
      if (DataRetorno(cVencimento, l, vencimento)) titulo->SetVencimento(vencimento);
      titulo->SetValorDocumento(LerValorCNAB(cValor, l));
      titulo->SetNossoNumero(LerCampoCNAB(cNossoNumero, l));
      titulo->ValorDespesaCobranca = LerValorCNAB(cDespesa, l);
      const TVozuTipoOcorrencia tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(cOcorrencia, l)));
      titulo->OcorrenciaOriginal()->Tipo = tipo;
      const std::string motivos = LerCampoCNAB(cMotivos, l);
      // Reasons come as pairs of characters: 0102 followed by blanks gives 01 and 02. Blank pairs
      // are skipped and a lone last character is not read. Each kept code adds one entry to both
      // lists, so code and text share an index.
      for (size_t m = 0; m + 2 <= motivos.size(); m += 2) {
        const std::string motivo = motivos.substr(m, 2);
        if (Trim(motivo).empty()) continue;
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(tipo, static_cast<int>(NumeroOuZero(motivo))));
      }
      // The fallback must come after SetNossoNumero, because it takes the stored number when the
      // file brings no document number.
      if (Trim(titulo->NumeroDocumento).empty()) titulo->NumeroDocumento = titulo->GetNossoNumero();
    } else if (titulo != nullptr) {
      titulo->ValorMoraJuros = LerValorCNAB(u, "ValorMoraJuros", l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(u, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(u, "ValorAbatimento", l);
      titulo->ValorIOF = LerValorCNAB(u, "ValorIOF", l);
      titulo->ValorRecebido = LerValorCNAB(u, "ValorPago", l);
      titulo->ValorOutrasDespesas = LerValorCNAB(u, "ValorOutrasDespesas", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(u, "ValorOutrosCreditos", l);
      // Zeros leave the title's date as it is, so the results of these two calls are not needed.
      DataRetorno(CampoExistenteCNAB(u, "DataOcorrencia"), l, titulo->DataOcorrencia);
      DataRetorno(CampoExistenteCNAB(u, "DataCredito"), l, titulo->DataCredito);
    }
  }
}

}  // namespace vero::boleto
