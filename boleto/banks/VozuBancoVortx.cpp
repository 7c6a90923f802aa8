/*
 * Fills in one bank's rules for boletos: check digits, barcode free field, CNAB 400 records,
 * return parsing and remittance file names. Each record layout is a standard CNAB layout plus a
 * short list of differences, and the constructor hands these layouts and the occurrence table to
 * the base class. A remittance is built by appending header, details and trailer to one vector,
 * whose size gives each detail and the trailer its sequence number, so the calls must come in that
 * order. A return goes the other way: the first line is checked against the bank number, then each
 * detail line becomes a new title in the shared list. CNAB 240 requests end in an exception.
 */
#include "boleto/banks/VozuBancoVortx.h"

#include "boleto/banks/NomeRemessaBancos.h"
#include "boleto/banks/VozuBancoBS2.h"
#include "boleto/banks/tabelas/VozuBancoVortxOcorrencias.h"
#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using R = TRegistroPadraoCNAB;

namespace {
// Each entry gives name, first column counted from 1, width, format and, for some, a fixed value.
// Fields not named here keep the place they have in the standard header.
constexpr TDiferencaCNAB kDifHeader400[] = {
    TrocarCampo({"Banco", 77, 3, F::Numero, "310"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "Vortx"}),
    IncluirCampo({"NumeroRemessa", 111, 7, F::Numero}),
};
// The merged table is a local static: it is built on the first call and then lives as long as the
// program, so later calls only hand it out.
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Vortx", R::Header400, kDifHeader400};
  return t;
}

// The record type takes three columns here, so the fields behind it run without a gap: type 1-3,
// tax number 4-17, carteira 18-24, agency 25-29, its digit 30, account 31-37. Changing one width
// means moving every field after it. City and state share the single field CidadeUF, which is why
// the standard ones are removed.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    TrocarCampo({"TipoRegistro", 1, 3, F::Numero, "100"}),
    IncluirCampo({"CNPJCPFCedente", 4, 14, F::Numero}),
    IncluirCampo({"Carteira", 18, 7, F::Numero}),
    IncluirCampo({"Agencia", 25, 5, F::Numero}),
    IncluirCampo({"AgenciaDigito", 30, 1, F::Numero}),
    IncluirCampo({"Conta", 31, 7, F::Numero}),
    IncluirCampo({"BancoCobranca", 63, 3, F::Numero, "310"}),
    IncluirCampo({"CodigoMulta", 66, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 67, 4, F::Numero}),
    IncluirCampo({"NossoNumero", 71, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"Emissao", 93, 1, F::Texto}),
    TrocarCampo({"Ocorrencia", 109, 2, F::Numero, "01"}),
    IncluirCampo({"Zeros", 140, 8, F::Numero, "00000000"}),
    IncluirCampo({"Especie", 148, 2, F::Texto}),
    TrocarCampo({"Aceite", 150, 1, F::Texto, "A"}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"MoraJuros", 161, 13, F::Numero}),
    RemoverCampo("BairroSacado"),
    IncluirCampo({"Mensagem", 315, 12, F::Texto}),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    IncluirCampo({"CidadeUF", 335, 60, F::Texto}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Vortx", R::Detalhe400, kDifDetalhe400};
  return t;
}

// The return uses other columns than the remittance: carteira sits at 22-24 and agency at 26-29,
// while account (31-37) and nosso número (71-81) match the remittance detail.
constexpr TDiferencaCNAB kDifRetorno400[] = {
    IncluirCampo({"Carteira", 22, 3, F::Texto}),
    IncluirCampo({"Agencia", 26, 4, F::Texto}),
    IncluirCampo({"Conta", 31, 7, F::Texto}),
    IncluirCampo({"NossoNumero", 71, 11, F::Texto}),
    RemoverCampo("BancoCobrador"),
    RemoverCampo("AgenciaCobradora"),
    RemoverCampo("ValorDespesaCobranca"),
    IncluirCampo({"Especie", 174, 2, F::Texto}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Vortx", R::DetalheRetorno400, kDifRetorno400};
  return t;
}

// Only the addresses of the layout functions are stored, which is what lets this be constexpr; the
// tables themselves are built when a function is first called.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Retorno400 = &DetalheRetorno400,
  };
  return kLayouts;
}

// A text taken as a 32-bit number and written back, leading zeros dropped;
// a text that is none raises the conversion error.
std::string ComoNumero(const std::string& texto) { return std::to_string(vero::rtl::StrToInt(texto)); }


// Only DM and DS are translated. Any other text goes out padded to the field's two columns, so a
// title may already carry a numeric code such as "04".
std::string Especie(const std::string& especie) {
  if (especie == "DM") return "01";
  if (especie == "DS") return "12";
  return PadLeft(especie, 2);
}

const char* kNaoPermitido = "CNAB240 não permitido para o layout deste banco.";
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoVortx(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoVortx>(owner);
}

// TamanhoMaximoNossoNum must agree with the 11 columns of NossoNumero in both detail layouts.
// NossoNumeroEDigito also uses it to recognise a number made up of zeros alone.
TVozuBancoVortx::TVozuBancoVortx(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasVortx);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 310;
  Digito = 0;
  Nome = "VORTX";
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 9;
  TamanhoCarteira = 3;
  CodigosMoraAceitos = "012";
}

// The calculator is reached by reference and keeps its settings, so each call sets up the standard
// calculation first and then puts its own weights and text over it. Only the weighted sum is used,
// not the calculator's own digit.
std::string TVozuBancoVortx::CalcularDigitoModulo11(const std::string& texto) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoInicial = 9;
  calc.PesoFinal = 2;
  calc.Documento = texto;
  calc.Calcular();
  // The remainder is the digit itself, not 11 minus it: a sum of 95 leaves 7 and gives "7". A sum
  // of 120 leaves 10, which would not fit in one position and becomes "0".
  const int resto = calc.Soma % 11;
  return resto == 10 ? "0" : std::to_string(resto);
}

std::string TVozuBancoVortx::DigitoCodigoBarras(const std::string& codigoBarras) {
  return CalcularDigitoModulo11(codigoBarras);
}

// The result has 4 + 10 + 11 = 25 digits, the size of a barcode's free field. Account and account
// digit are joined before conversion: account "12345" with digit "6" gives "0000123456". Each part
// must read as a number, so an empty agency or a letter as account digit raises the conversion
// error.
std::string TVozuBancoVortx::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  return PadLeft(ComoNumero(c->Agencia()), 4, '0') + PadLeft(ComoNumero(c->Conta() + c->ContaDigito), 10, '0') +
         PadLeft(ComoNumero(titulo->GetNossoNumero()), 11, '0');
}

void TVozuBancoVortx::NossoNumeroEDigito(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito) {
  nossoNumero = "0";
  digito = "0";
  const std::string nosso = titulo->GetNossoNumero();
  // When the bank issues the boleto, a number that is empty or all zeros means none has been
  // assigned yet. The record then carries zeros in the length the base class works out, with "0"
  // as digit.
  if (Cedente()->ResponEmissao == TVozuResponEmissao::tbBancoEmite &&
      (nosso.empty() || nosso == std::string(static_cast<size_t>(TamanhoMaximoNossoNum), '0'))) {
    nossoNumero = std::string(static_cast<size_t>(CalculaTamanhoNossoNumero(titulo->Carteira(), nosso, "")), '0');
    return;
  }
  nossoNumero = nosso;
  // The empty case is caught here because DigitoNossoNumero converts the text to a number and
  // would raise an error on an empty one.
  digito = nosso.empty() ? "0" : DigitoNossoNumero(titulo);
}

// Zeros are stripped and then filled up to 11 again, so "123" and "00000000123" get the same
// digit.
std::string TVozuBancoVortx::DigitoNossoNumero(TVozuTitulo* titulo) {
  return CalcularDigitoModulo11(PadLeft(ComoNumero(titulo->GetNossoNumero()), 11, '0'));
}

// The type is first turned back into its numeric code, because the texts are looked up by code.
std::string TVozuBancoVortx::DescricaoTipoOcorrencia(T tipo) {
  return DescricaoPorCodigoCNAB(kOcorrenciasVortx, CodigoDoTipoOcorrencia(tipo));
}

// A pair without a text reads as its code cut to two digits.
std::string TVozuBancoVortx::DescricaoMotivoRejeicao(T tipo, int motivo) {
  // The lookup key has two digits: reason 7 is searched as "07" and, with no text found, reads "07
  // - Outros Motivos".
  const std::string texto = DescricaoMotivoRejeicaoTexto(tipo, ZerosEsquerda(motivo, 2));
  return !texto.empty() ? texto : Poem_Zeros(motivo, 2) + " - Outros Motivos";
}

// The number is shown as the title holds it, while its digit comes from the form filled to 11. An
// empty number raises the conversion error instead of printing a lone dash.
std::string TVozuBancoVortx::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoVortx::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  const std::string& codigo = c->CodigoCedente;
  const std::string agencia = PadLeft(ComoNumero(c->Agencia()), 4, '0');
  // An empty code must leave here, since size() - 1 would wrap around below and substr would
  // throw.
  if (codigo.empty()) return agencia + "/-";
  // The last character of the code is split off as its digit: agency "1" and code "123456" print
  // as "0001/12345-6".
  return agencia + "/" + codigo.substr(0, codigo.size() - 1) + "-" + codigo.substr(codigo.size() - 1);
}

void TVozuBancoVortx::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  // The transmission code, not CodigoCedente, fills the field named CodigoCedente, zero-filled to
  // 20 places.
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(Header400(), 400,
                         {
                             {"CodigoCedente", PadLeft(c->CodigoTransmissao, 20, '0')},
                             {"NomeCedente", TiraAcentos(c->Nome)},
                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                             {"NumeroRemessa", static_cast<int64_t>(numeroRemessa)},
                         })));
}

std::string TVozuBancoVortx::MontarHeaderRemessa240(int) { throw vero::rtl::Exception(kNaoPermitido); }

void TVozuBancoVortx::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  std::string nosso, digito;
  NossoNumeroEDigito(titulo, nosso, digito);
  // All checks run before the record is appended, so a title that fails one leaves the remittance
  // as it was.
  if (!vero::rtl::Trim(OnlyAlpha(titulo->NumeroDocumento)).empty())
    throw vero::rtl::Exception("Para o banco Vórtx o campo Número documento pode conter apenas números");
  if (titulo->CodigoMoraJuros != TVozuCodigoJuros::cjValorDia)
    throw vero::rtl::Exception(
        "Para o banco Vórtx os tipos aceitos para a propriedade \"CodigoMoraJuros\" são: [cjValorDia].");
  // A date of 0 stands for "not set". Without this check a discount would go out with no valid
  // limit date.
  if (titulo->ValorDesconto.Raw() > 0 && titulo->DataDesconto == 0)
    throw vero::rtl::Exception(
        "Para o banco Vórtx informe a propriedade \"DataDesconto\" quando o \"ValorDesconto\" for maior que zero.");
  // TipoSacado below knows only "01" and "02", and anything but pFisica turns into "02"; other
  // kinds are stopped here so they are not sent as companies.
  if (s->Pessoa != TVozuPessoa::pFisica && s->Pessoa != TVozuPessoa::pJuridica)
    throw vero::rtl::Exception(
        "Para o banco Vórtx os tipos aceitos para a propriedade \"Sacado.Pessoa\" são: [pFisica, pJuridica].");

  std::string mensagem;
  // Lines are joined by one blank and only the first 12 characters are sent: "Pagar" and "ate dia
  // 10" become "Pagar ate di".
  for (const std::string& linha : titulo->Mensagem) mensagem += (mensagem.empty() ? "" : " ") + linha;
  const vero::rtl::TDateTime hoje = vero::rtl::Now();
  using vero::rtl::Trim;
  // The city is cut and then filled to exactly 10 characters so that the state starts at column
  // 345 whatever the city's length: "Campinas" gets two blanks before its state. The sequence is
  // worked out before push_back adds the line, so with only the header present the first detail
  // gets 2.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"CNPJCPFCedente", PadLeft(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), 14, '0')},
          {"Carteira", PadLeft(Trim(titulo->Carteira()), 7, '0')},
          {"Agencia", PadLeft(ComoNumero(c->Agencia()), 5, '0')},
          {"AgenciaDigito", PadLeft(c->AgenciaDigito, 1, '0')},
          {"Conta", PadLeft(ComoNumero(c->Conta()), 7, '0')},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
          {"PercentualMulta", CentesimosParCNAB(titulo->PercentualMulta)},
          {"NossoNumero", PadLeft(nosso, 11, '0')},
          {"DigitoNossoNumero", digito},
          {"Emissao", c->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "2" : "1"},
          {"NumeroDocumento", PadLeft(titulo->NumeroDocumento, 10, '0')},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"Especie", Especie(titulo->EspecieDoc)},
          {"DataDocumento", TValorCNAB::Data(hoje)},
          {"Instrucao1", PadLeft(titulo->Instrucao1, 2, '0')},
          {"Instrucao2", PadLeft(titulo->Instrucao2, 2, '0')},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", titulo->ValorDesconto.Raw() > 0 ? TValorCNAB::Data(titulo->DataDesconto)
                                                           : TValorCNAB("000000")},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", s->Pessoa == TVozuPessoa::pFisica ? "01" : "02"},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 14, '0')},
          {"NomeSacado", TiraAcentos(s->NomeSacado)},
          {"EnderecoSacado", TiraAcentos(Trim(s->Logradouro) + " " + Trim(s->Numero) + " " + Trim(s->Complemento))},
          {"Mensagem", TiraAcentos(LeftStrNativeString(mensagem, 12))},
          {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, '0')},
          {"CidadeUF", PadRight(TiraAcentos(Trim(LeftStrNativeString(s->Cidade, 10))), 10) + Trim(s->UF)},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
}

// Must be called last: the trailer's sequence is the number of lines so far plus one, 5 after a
// header and three details.
void TVozuBancoVortx::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(R::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

void TVozuBancoVortx::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB h = PadraoCNAB(R::HeaderRetorno400), d = DetalheRetorno400();
  // An unreadable bank field becomes -1, which can never equal the bank number, so it is refused
  // like another bank's file. The list of titles is cleared only after this test and survives a
  // wrong file.
  if (NumeroOuPadrao(LerCampoCNAB(h, "Banco", l0), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  boleto->NumeroArquivo = static_cast<int32_t>(NumeroOuZero(vero::rtl::Trim(CampoLinha(l0, 109, 113))));
  boleto->DataArquivo = LerDataCNAB(h, "DataGravacao", l0);
  boleto->ListadeBoletos()->Clear();
  const bool leCedente = boleto->LeCedenteRetorno;
  // The first and last lines are header and trailer, so a file of two lines yields no titles.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (CampoLinha(linha, 1, 1) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    // In this mode every detail overwrites the assignor, so the last one read decides. The title's
    // carteira is also filled only here. The account columns serve as both assignor code and
    // account.
    if (leCedente) {
      c->CodigoCedente = LerCampoCNAB(d, "Conta", linha);
      c->Nome = LerTextoCNAB(h, "NomeCedente", l0);
      titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
      c->SetAgencia(LerCampoCNAB(d, "Agencia", linha));
      c->SetConta(LerCampoCNAB(d, "Conta", linha));
    }
    titulo->SeuNumero = LerCampoCNAB(d, "SeuNumero", linha);
    titulo->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    titulo->NumeroDocumento = LerCampoCNAB(d, "NumeroDocumento", linha);
    const int codigo = static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", linha));
    const T tipo = TipoOcorrenciaDoCodigo(codigo);
    titulo->OcorrenciaOriginal()->Tipo = tipo;
    // Reasons are read for these four occurrence codes only. They come as two-digit pairs with
    // "00" as filler: "031700" gives 03 and 17.
    if (codigo == 3 || codigo == 24 || codigo == 27 || codigo == 32) {
      const std::string motivos = LerCampoCNAB(d, "Motivos", linha);
      for (size_t m = 0; m + 2 <= motivos.size(); m += 2) {
        const std::string motivo = motivos.substr(m, 2);
        if (motivo == "00") continue;
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(
            DescricaoMotivoRejeicao(tipo, static_cast<int>(NumeroOuZero(motivo))));
      }
    }
    titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    const std::string especie = vero::rtl::Trim(LerCampoCNAB(d, "Especie", linha));
    // Trimming serves only the test for blank, which falls back to DM; otherwise the text is kept
    // as read.
    titulo->EspecieDoc = especie.empty() ? "DM" : LerCampoCNAB(d, "Especie", linha);
    // A zero date means the bank sent none, so the title's due date is left untouched.
    if (LerNumeroCNAB(d, "Vencimento", linha) != 0) titulo->SetVencimento(LerDataCNAB(d, "Vencimento", linha));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    titulo->ValorDesconto = LerValorCNAB(d, "ValorDesconto", linha);
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    // The field holds hundredths without a separator: 150 becomes 1.5.
    titulo->ValorMoraJuros = NumeroOuZero(LerCampoCNAB(d, "ValorMoraJuros", linha)) / 100.0;
    if (LerNumeroCNAB(d, "DataCredito", linha) != 0) titulo->DataCredito = LerDataCNAB(d, "DataCredito", linha);
  }
}

void TVozuBancoVortx::ProcessarRetorno240(const std::vector<std::string>&) {
  throw vero::rtl::Exception(kNaoPermitido);
}

// A name set by the user wins. Otherwise the name is prefix, date, account filled to nine places,
// a two-digit number and the extension, as in "CVX05032400001234501.REM" for account 12345 on 5
// March 2024. The range 1 to 99 keeps the number within its two digits.
std::string TVozuBancoVortx::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const vero::rtl::TDateTime hoje = vero::rtl::Now();
  const std::string radical = (boleto->PrefixArqRemessa.empty() ? "CVX" : boleto->PrefixArqRemessa) +
                              FormatarData("ddmmyy", hoje) + PadLeft(Cedente()->Conta(), 9, '0');
  const std::string extensao = boleto->Homologacao ? ".TST" : ".REM";
  return NomeRemessaLivre(
      boleto->DirArqRemessa, [&](int n) { return radical + Poem_Zeros(n, 2) + extensao; }, 1, 99,
      FormatarData("dd/mm/yyyy", hoje));
}

}  // namespace vero::boleto
