/*
 * Writes and reads one bank's CNAB 400 files and composes its barcode field and nosso número; the
 * CNAB 240 header and return reader throw instead. The remittance header and detail are described
 * as differences from the standard layouts, while the second detail record and the return have
 * tables of their own. LayoutVersaoArquivo steers several methods at once: it goes into the
 * header, picks the check digit used for small remainders and decides what three detail fields
 * carry. Records are numbered from the size of the remittance vector, so header, details and
 * trailer must be added in file order.
 */
#include "boleto/banks/VozuBancoBS2.h"

#include "boleto/banks/NomeRemessaBancos.h"
#include "boleto/banks/tabelas/VozuBancoBS2Ocorrencias.h"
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
// Fields not named here stay as the standard header has them. The eight-digit date fills 95 to
// 102, so the zeros start at 103 and Densidade at 120; widening one field means moving those after
// it.
constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"CNPJCPFCedente", 27, 14, F::Texto}),
    TrocarCampo({"Banco", 77, 3, F::Numero, "218"}),
    TrocarCampo({"NomeBanco", 80, 15, F::Texto, "BS2"}),
    TrocarCampo({"DataGravacao", 95, 8, F::Data}),
    IncluirCampo({"Zeros", 103, 17, F::Numero, "00000000000000000"}),
    IncluirCampo({"Densidade", 120, 3, F::Numero}),
    IncluirCampo({"VersaoArquivo", 287, 3, F::Numero}),
    IncluirCampo({"NumeroRemessa", 390, 5, F::Numero}),
};
TLayoutCNAB Header400() {
  // A static local, built on the first call and kept for the life of the program, so later calls
  // reuse the same layout.
  static const TLayoutBancoCNAB t{"BS2", R::Header400, kDifHeader400};
  return t;
}

// The dates are eight digits wide here, which fixes where their neighbours start: Vencimento fills
// 122 to 129 and ValorDocumento follows at 130. PercentualMultaVersao and ValorAbatimento are text
// rather than amounts because their content changes with the file version, and
// MontarDetalheRemessa400 hands them over already padded.
constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"Zeros", 2, 10, F::Numero, "0000000000"}),
    IncluirCampo({"TipoAvalista", 17, 1, F::Texto}),
    IncluirCampo({"CNPJCPFAvalista", 18, 14, F::Numero}),
    TrocarCampo({"SeuNumero", 35, 25, F::Texto}),
    IncluirCampo({"NossoNumero", 60, 11, F::Texto}),
    IncluirCampo({"CodigoCedente", 71, 10, F::Numero}),
    IncluirCampo({"CodigoMulta", 91, 1, F::Numero}),
    IncluirCampo({"ValorMulta", 92, 12, F::Numero}),
    IncluirCampo({"PercentualMulta", 104, 4, F::Numero}),
    IncluirCampo({"Carteira", 108, 2, F::Numero}),
    TrocarCampo({"Ocorrencia", 110, 2, F::Numero}),
    TrocarCampo({"NumeroDocumento", 112, 10, F::Texto}),
    TrocarCampo({"Vencimento", 122, 8, F::Data}),
    TrocarCampo({"ValorDocumento", 130, 13, F::Centavos}),
    IncluirCampo({"Emissao", 148, 1, F::Texto}),
    IncluirCampo({"Especie", 149, 1, F::Texto}),
    TrocarCampo({"DataDocumento", 151, 8, F::Data}),
    IncluirCampo({"ZeroMora", 161, 1, F::Numero, "0"}),
    IncluirCampo({"MoraJuros", 162, 12, F::Numero}),
    TrocarCampo({"DataDesconto", 174, 8, F::Data}),
    TrocarCampo({"ValorDesconto", 182, 13, F::Centavos}),
    RemoverCampo("ValorIOF"),
    IncluirCampo({"PercentualMultaVersao", 195, 11, F::Texto}),
    TrocarCampo({"ValorAbatimento", 206, 13, F::Texto}),
    IncluirCampo({"NomeSacado2", 352, 40, F::Texto}),
    IncluirCampo({"ZerosFinal", 392, 3, F::Numero, "000"}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"BS2", R::Detalhe400, kDifDetalhe400};
  return t;
}

// The second record of carteira 41.
constexpr TCampoCNAB kComplemento400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Email", 2, 120, F::Texto},
    {"", 122, 229, F::Texto},
    {"ChaveNFe", 351, 44, F::Numero},
    {"Sequencia", 395, 6, F::Numero},
};

// The fields the return reader takes.
constexpr TCampoCNAB kRetorno400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "1"},
    {"NossoNumero", 60, 11, F::Texto},
    {"DataCredito", 81, 8, F::Data},
    {"Carteira", 108, 2, F::Texto},
    {"Ocorrencia", 110, 2, F::Numero},
    {"DataOcorrencia", 112, 8, F::Data},
    {"SeuNumero", 120, 10, F::Texto},
    {"Vencimento", 146, 8, F::Data},
    {"ValorDocumento", 154, 13, F::Centavos},
    {"Especie", 175, 1, F::Texto},
    {"ValorRecebido", 253, 13, F::Centavos},
};

const TLayoutsCNAB& LayoutsCNAB() {
  // The lambdas capture nothing, so they convert to the plain function pointers the table holds.
  // Mensagem400 is the place given to the extra record of carteira 41.
  static constexpr TLayoutsCNAB kLayouts{
      .Header400 = &Header400,
      .Detalhe400 = &Detalhe400,
      .Mensagem400 = [] { return TLayoutCNAB(kComplemento400); },
      .Retorno400 = [] { return TLayoutCNAB(kRetorno400); },
  };
  return kLayouts;
}

std::string CodigoDaEspecie(const std::string& especie) {
  const std::string e = vero::rtl::UpperCase(especie);
  // Anything other than DM or DS, an empty kind included, is sent as "9".
  return e == "DM" ? "0" : e == "DS" ? "6" : "9";
}

std::string EspecieDoCodigo(const std::string& codigo) {
  const int64_t n = NumeroOuZero(codigo);
  return n == 0 ? "DM" : n == 1 ? "DS" : "OUT";
}

// Currency amounts go to cents halves up.
int64_t Centavos(Currency v) { return v.Raw() >= 0 ? (v.Raw() + 50) / 100 : -((50 - v.Raw()) / 100); }

const char* kNaoPermitido = "Não permitido para o layout deste banco.";
}  // namespace

// Rows of the 400 table are tried before the shared ones, and the first with a text wins. A row
// whose text is empty is passed over, so a later row with the same code can still supply the
// description; with no match the result is empty.
std::string DescricaoPorCodigoCNAB(const TOcorrenciasBanco& tabelas, const std::string& codigo) {
  const int n = static_cast<int>(NumeroOuZero(codigo));
  for (TTabelaOcorrenciasCNAB t : {tabelas.Retorno400, tabelas.RetornoComum})
    for (const TOcorrenciaCNAB& o : t)
      if (o.Codigo == n && !o.Texto.empty()) return std::string(o.Texto);
  return {};
}

std::unique_ptr<TVozuBancoClass> CriarBancoBS2(TVozuBanco* owner) { return std::make_unique<TVozuBancoBS2>(owner); }

TVozuBancoBS2::TVozuBancoBS2(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirTabelasOcorrencia(kOcorrenciasBS2);
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 218;
  Digito = 6;
  Nome = "Banco Bs2";
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 8;
  TamanhoCarteira = 2;
  CodigosMoraAceitos = "012";
  // The starting version. Moving to 2 or above changes the detail's fields, and 6 or above also
  // changes the check digit, so the versions are not interchangeable for titles already printed.
  LayoutVersaoArquivo = 1;
}

std::string TVozuBancoBS2::DefineLocalPagamento() { return "Pagável em qualquer banco, mesmo após vencimento"; }

std::string TVozuBancoBS2::ComporCampoLivre(TVozuTitulo* titulo) {
  // The parts must fill 25 positions: 3 fixed, 10 of CodigoCedente, 11 of nosso número with its
  // digit and 1 fixed.
  return "001" + PadLeft(Cedente()->CodigoCedente, 10, '0') + FormataNossoNumero(titulo) + "8";
}

// The digit is 11 less the remainder: a sum of 40 leaves 7 and gives "4". Remainders 0 and 1 would
// give 11 and 10, which do not fit one character, so they share a fixed digit, "1" up to version 5
// and "0" from version 6.
std::string TVozuBancoBS2::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  // Called before each calculation because CalcDigito returns a reference, and settings from an
  // earlier use could otherwise carry over.
  calc.CalculoPadrao();
  calc.Documento = titulo->GetNossoNumero();
  calc.Calcular();
  const int resto = calc.Soma % 11;
  if (resto <= 1) return LayoutVersaoArquivo >= 6 ? "0" : "1";
  return std::to_string(11 - resto);
}

std::string TVozuBancoBS2::DescricaoTipoOcorrencia(T tipo) {
  // Goes from kind to code and then from code to text, so a kind whose code has no text in the
  // tables gives an empty description.
  return DescricaoPorCodigoCNAB(kOcorrenciasBS2, CodigoDoTipoOcorrencia(tipo));
}

// A pair without a text reads as its code cut to two digits.
std::string TVozuBancoBS2::DescricaoMotivoRejeicao(T tipo, int motivo) {
  // The lookup key is the reason padded to two digits, 7 becoming "07"; without a text the answer
  // is "07 - Outros Motivos".
  const std::string texto = DescricaoMotivoRejeicaoTexto(tipo, ZerosEsquerda(motivo, 2));
  return !texto.empty() ? texto : Poem_Zeros(motivo, 2) + " - Outros Motivos";
}

// Drops the first character and appends the check digit, so an 11-character number stays 11 long:
// "00000001234" becomes "0000001234" plus the digit. The digit is still calculated over the whole
// number, dropped character included. The size test matters for an empty number, on which
// substr(1) would throw.
std::string TVozuBancoBS2::FormataNossoNumero(TVozuTitulo* titulo) {
  const std::string nosso = titulo->GetNossoNumero();
  return (nosso.size() > 1 ? nosso.substr(1) : std::string()) + DigitoNossoNumero(titulo);
}

std::string TVozuBancoBS2::FormataCodigoCedente(TVozuTitulo*) {
  return Cedente()->Agencia() + "/" + Cedente()->CodigoCedente;
}

void TVozuBancoBS2::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  NumeroRemessa = numeroRemessa;
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(Header400(), 400,
                         {
                             {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
                             {"NomeCedente", c->Nome},
                             {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
                             {"Densidade", PadLeft(DensidadeGravacao, 3, '0')},
                             {"VersaoArquivo", PadLeft(std::to_string(LayoutVersaoArquivo), 3, '0')},
                             {"NumeroRemessa", Poem_Zeros(numeroRemessa, 5)},
                         })));
}

std::string TVozuBancoBS2::MontarHeaderRemessa240(int) { throw vero::rtl::Exception(kNaoPermitido); }

void TVozuBancoBS2::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  // A guarantor of another kind has no code: the field keeps its fill.
  std::string avalista = a->Pessoa == TVozuPessoa::pFisica ? "1" : a->Pessoa == TVozuPessoa::pJuridica ? "2" : "";
  // No document means no guarantor, whatever kind of person the record names, so this comes after
  // the kind is chosen.
  if (a->CNPJCPF.empty()) avalista = "0";
  const std::string pessoa =
      s->Pessoa == TVozuPessoa::pFisica ? "01" : s->Pessoa == TVozuPessoa::pJuridica ? "02" : "99";
  const bool fixa = titulo->MultaValorFixo;
  // One stored figure serves both kinds of fine. With 2.5 the result is 250: for a fixed fine it
  // goes to ValorMulta with code 1, otherwise to PercentualMulta with code 2, and the other field
  // is zero.
  const int64_t multa = CentesimosParCNAB(titulo->PercentualMulta);
  // Version 1 puts the fine in positions 195 to 205 and the payment limit, eight digits of date
  // and five zeros, in the 13 of ValorAbatimento. Later versions leave the first blank and use the
  // second for the rebate in cents, so 1.005 goes out as 101 padded to 13 digits. The abatement
  // itself is therefore written only above version 1.
  const bool versao2 = LayoutVersaoArquivo > 1;
  const std::string emissao = !versao2 ? "0" : c->ResponEmissao == TVozuResponEmissao::tbCliEmite ? "N" : "M";
  // Sequencia is taken before the record is added: with just the header in the vector the size is
  // 1 and the first detail gets 2.
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"TipoAvalista", avalista},
          {"CNPJCPFAvalista", PadLeft(OnlyCPFCNPJAlphaNum(a->CNPJCPF), 14, '0')},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", FormataNossoNumero(titulo)},
          {"CodigoCedente", PadLeft(c->CodigoCedente, 10, '0')},
          {"CodigoMulta", fixa ? "1" : "2"},
          {"ValorMulta", fixa ? multa : int64_t{0}},
          {"PercentualMulta", fixa ? int64_t{0} : multa},
          {"Carteira", PadLeft(vero::rtl::Trim(titulo->Carteira()), 2, '0')},
          {"Ocorrencia", CodigoRemessaDoTipo(kCodigosDetalheBS2, titulo->OcorrenciaOriginal()->Tipo, false, "01")},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"Emissao", emissao},
          {"Especie", CodigoDaEspecie(titulo->EspecieDoc)},
          {"Aceite", titulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"MoraJuros", CentesimosParCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", titulo->ValorDesconto.Raw() > 0 ? TValorCNAB::Data(titulo->DataDesconto)
                                                              : TValorCNAB("00000000")},
          {"ValorDesconto", titulo->ValorDesconto},
          {"PercentualMultaVersao", versao2 ? std::string(11, ' ') : Poem_Zeros(multa, 11)},
          {"ValorAbatimento", versao2 ? Poem_Zeros(Centavos(titulo->ValorAbatimento), 13)
                                      : FormatarData("ddmmyyyy", titulo->DataLimitePagto) + "00000"},
          {"TipoSacado", pessoa},
          {"CNPJCPFSacado", PadLeft(OnlyCPFCNPJAlphaNum(s->CNPJCPF), 14, '0')},
          {"NomeSacado", TiraAcentos(s->NomeSacado)},
          {"EnderecoSacado", TiraAcentos(s->Logradouro)},
          {"BairroSacado", TiraAcentos(s->Bairro)},
          {"CEPSacado", TiraAcentos(OnlyNumber(s->CEP))},
          {"CidadeSacado", TiraAcentos(s->Cidade)},
          {"UFSacado", TiraAcentos(s->UF)},
          {"NomeSacado2", TiraAcentos(s->NomeSacado)},
          {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
      })));
  // Other carteiras end with one record. Carteira 41 adds a second, and its own number is read
  // after the first was pushed, so a detail numbered 2 is followed by 3.
  if (vero::rtl::Trim(titulo->Carteira()) != "41") return;
  const TVozuListadeNFes* nfes = titulo->ListaDadosNFe();
  // Only the first invoice of the title is sent; a title without one sends 44 zeros as its key.
  const std::string chave = nfes->Count() > 0 ? nfes->GetObject(0)->ChaveNFe : std::string();
  remessa.push_back(MaiusculasRemessa(
      MontarRegistroCNAB(kComplemento400, 400,
                         {
                             {"Email", s->Email},
                             {"ChaveNFe", PadLeft(chave, 44, '0')},
                             {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
                         })));
}

// Has to come last, since its number is the count of records so far plus one.
void TVozuBancoBS2::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(PadraoCNAB(R::Trailer400), 400,
                                                         {{"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
}

void TVozuBancoBS2::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  const std::string& l0 = retorno.at(0);
  // The bank number in positions 77 to 79 must be 218. Text that is no number becomes -1, which
  // cannot match, so such a file is refused before the list is cleared.
  if (NumeroOuPadrao(CampoLinha(l0, 77, 79), -1) != Numero)
    throw vero::rtl::Exception(boleto->NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
  boleto->DataArquivo = DataRetornoCNAB8(l0, 95);
  boleto->ListadeBoletos()->Clear();
  const TLayoutCNAB d = kRetorno400;
  // Header and trailer fall outside the range; of the lines between, only those of type 1 become
  // titles.
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& linha = retorno[i];
    if (CampoLinha(linha, 1, 1) != "1") continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = LerTextoCNAB(d, "SeuNumero", linha);
    // The return table has no document number of its own, so the title gets the same text in both
    // fields.
    titulo->NumeroDocumento = titulo->SeuNumero;
    titulo->SetNossoNumero(LerCampoCNAB(d, "NossoNumero", linha));
    titulo->SetCarteira(LerCampoCNAB(d, "Carteira", linha));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(d, "Ocorrencia", linha)));
    titulo->EspecieDoc = EspecieDoCodigo(LerCampoCNAB(d, "Especie", linha));
    titulo->SetValorDocumento(LerValorCNAB(d, "ValorDocumento", linha));
    titulo->ValorRecebido = LerValorCNAB(d, "ValorRecebido", linha);
    titulo->DataOcorrencia = LerDataCNAB(d, "DataOcorrencia", linha);
    // Zeros stand for a date that was not sent, and the title then keeps the value it was created
    // with. DataCredito follows the same rule.
    if (LerNumeroCNAB(d, "Vencimento", linha) != 0) titulo->SetVencimento(LerDataCNAB(d, "Vencimento", linha));
    if (LerNumeroCNAB(d, "DataCredito", linha) != 0) titulo->DataCredito = LerDataCNAB(d, "DataCredito", linha);
  }
}

void TVozuBancoBS2::ProcessarRetorno240(const std::vector<std::string>&) { throw vero::rtl::Exception(kNaoPermitido); }

std::string TVozuBancoBS2::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  // A name set on the component wins, and no numbered name is made.
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const vero::rtl::TDateTime hoje = vero::rtl::Now();
  const std::string dia = FormatarData("ddmmyyyy", hoje);
  // The counter runs from 0 to 99 because the name gives it two digits: 5 ends in "_05.rem". Both
  // date texts come from the one reading of the clock above, so they agree on the day.
  return NomeRemessaLivre(
      boleto->DirArqRemessa, [&](int n) { return "BS2_REM_" + dia + "_" + Poem_Zeros(n, 2) + ".rem"; }, 0, 99,
      FormatarData("dd/mm/yyyy", hoje));
}

}  // namespace vero::boleto
