// The default CNAB records of the bank base: the CNAB 400 header, trailer
// and message record, the CNAB 240 file and batch headers and trailers, and
// the default remittance file name.

#include <cmath>

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;

namespace {
// Restores the batch counters to zero on the way out of the trailer.
struct ZerarContadoresLote {
  TVozuBancoClass& banco;
  // Runs after the return value has been composed, and also when composing it throws, so the next
  // batch starts from zero either way.
  ~ZerarContadoresLote() {
    banco.QtdeDetalhesLote = 0;
    banco.QtdeTitulosLote = 0;
    banco.ValorTotalLote = 0;
  }
};

// The default records differ from the standard's where the base writes
// fields the standard leaves blank: the 400 header's system and file
// number, the 240 headers' account block (account, its digit and the
// branch-account digit, or the assignor's code in their place) and the
// file header's reserved tail.
constexpr TDiferencaCNAB kDifHeader400[] = {
    IncluirCampo({"IdentificacaoSistema", 108, 3, F::Texto}),
    IncluirCampo({"NumeroRemessa", 111, 7, F::Numero}),
};
// Account, digit and branch-account digit fill one unbroken span, 12 + 1 + 1 = 14 columns, 59 to
// 72. They are removed so that BlocoConta can describe the same columns as one text. Reservado
// runs from 172 through 240, the end of the record.
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    IncluirCampo({"BlocoConta", 59, 14, F::Texto}),
    IncluirCampo({"Reservado", 172, 69, F::Texto}),
};
// The same 14 columns sit one place later in the batch header, 60 to 73.
constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("Conta"),
    RemoverCampo("ContaDigito"),
    RemoverCampo("DigitoAgenciaConta"),
    IncluirCampo({"BlocoConta", 60, 14, F::Texto}),
};

TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"comum", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"comum", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"comum", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

TLayoutCNAB Padrao(TRegistroPadraoCNAB registro) { return PadraoCNAB(registro); }
}  // namespace

// Defines one Layout getter per record: the bank's own function in fLayouts when there is one,
// else the base's. Both the table and its entry may be null. SegmentoS and Mensagem400 have no
// standard record to fall back on and yield a default-constructed TLayoutCNAB. The header and
// trailer methods below take the base's layouts directly, not through these getters.
#define VERO_LAYOUT_CNAB(campo, padrao)                                  \
  TLayoutCNAB TVozuBancoClass::Layout##campo() const {                   \
    if (fLayouts != nullptr && fLayouts->campo != nullptr) return fLayouts->campo(); \
    return padrao;                                                       \
  }
VERO_LAYOUT_CNAB(HeaderArquivo240, HeaderArquivo240())
VERO_LAYOUT_CNAB(HeaderLote240, HeaderLote240())
VERO_LAYOUT_CNAB(SegmentoP, Padrao(TRegistroPadraoCNAB::SegmentoP))
VERO_LAYOUT_CNAB(SegmentoQ, Padrao(TRegistroPadraoCNAB::SegmentoQ))
VERO_LAYOUT_CNAB(SegmentoR, Padrao(TRegistroPadraoCNAB::SegmentoR))
VERO_LAYOUT_CNAB(SegmentoS, TLayoutCNAB())
VERO_LAYOUT_CNAB(SegmentoT, Padrao(TRegistroPadraoCNAB::SegmentoT))
VERO_LAYOUT_CNAB(SegmentoU, Padrao(TRegistroPadraoCNAB::SegmentoU))
VERO_LAYOUT_CNAB(TrailerLote240, Padrao(TRegistroPadraoCNAB::TrailerLote240))
VERO_LAYOUT_CNAB(TrailerArquivo240, Padrao(TRegistroPadraoCNAB::TrailerArquivo240))
VERO_LAYOUT_CNAB(Header400, Header400())
VERO_LAYOUT_CNAB(Detalhe400, Padrao(TRegistroPadraoCNAB::Detalhe400))
VERO_LAYOUT_CNAB(Mensagem400, TLayoutCNAB())
VERO_LAYOUT_CNAB(Trailer400, Padrao(TRegistroPadraoCNAB::Trailer400))
VERO_LAYOUT_CNAB(Retorno400, Padrao(TRegistroPadraoCNAB::DetalheRetorno400))
#undef VERO_LAYOUT_CNAB

std::string TVozuBancoClass::MaiusculasRemessa(const std::string& registro) const {
  // A null VidoZizave is accepted here: the record is then put in upper case with its accents left
  // to UpperCase.
  const TVidoZizave* boleto = VidoZizave();
  if (boleto != nullptr && boleto->RemoveAcentosArqRemessa) return vero::rtl::UpperCase(TiraAcentos(registro));
  return vero::rtl::UpperCase(registro);
}

void TVozuBancoClass::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVidoZizave* boleto = VidoZizave();
  const TVozuCedente* c = Cedente();
  // A DataArquivo of 0 means that no date was set, and the current moment stands in for it.
  const vero::rtl::TDateTime data = boleto->DataArquivo != 0 ? boleto->DataArquivo : vero::rtl::Now();
  // The 20-place, zero-filled code written here is the form ProcessarRetorno400 expects when it
  // compares the company code of a return file.
  const std::string registro = MontarRegistroCNAB(Header400(), 400,
                                                  {
                                                      {"CodigoCedente", PadLeft(c->CodigoCedente, 20, '0')},
                                                      {"NomeCedente", c->Nome},
                                                      {"Banco", ZerosEsquerda(Numero, 3)},
                                                      {"NomeBanco", Nome},
                                                      {"DataGravacao", TValorCNAB::Data(data)},
                                                      {"IdentificacaoSistema", PadLeft(IdentificacaoSistema, 3)},
                                                      {"NumeroRemessa", ZerosEsquerda(numeroRemessa, 7)},
                                                  });
  remessa.push_back(MaiusculasRemessa(registro));
}

void TVozuBancoClass::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  // The trailer counts itself: with a header and three details already in the list, its sequence
  // is 4 + 1, "000005". It must therefore be built last, and each entry of the list must hold one
  // record.
  const std::string registro =
      MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::Trailer400), 400,
                         {{"Sequencia", ZerosEsquerda(static_cast<int64_t>(remessa.size()) + 1, 6)}});
  remessa.push_back(MaiusculasRemessa(registro));
}

std::string TVozuBancoClass::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  const std::vector<std::string>& mensagem = titulo->Mensagem;
  // The first message does not go into this record, so with fewer than two there is nothing to
  // write and the caller gets an empty text.
  if (mensagem.size() < 2) return {};
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  // Positions past the end of the list become 80 blanks, which keeps the four slots in place.
  auto linha = [&mensagem](size_t i) {
    return PadRight(i < mensagem.size() ? TiraAcentos(mensagem[i]) : std::string(), 80);
  };
  const TVozuCedente* c = Cedente();
  // No layout table checks this record; its width rests on the pieces. Up to the account they take
  // 1 + 320 + 38 + 7 + 3 + 5 + 7 = 381 columns and the sequence takes 6, so a 400-column record
  // leaves 13 for the account digit, nossoNumero and its digit.
  return "2" + linha(1) + linha(2) + linha(3) + linha(4) + "000000" + std::string(13, '0') +
         std::string(6, '0') + std::string(13, '0') + Space(7) + ZerosEsquerda(NumeroOuZero(titulo->Carteira()), 3) +
         ZerosEsquerda(NumeroOuZero(OnlyNumber(c->Agencia())), 5) + ZerosEsquerda(NumeroOuZero(OnlyNumber(c->Conta())), 7) +
         c->ContaDigito + nossoNumero + digito + ZerosEsquerda(registrosGravados + 1, 6);
}

std::string TVozuBancoClass::MontarHeaderRemessa240(int numeroRemessa) {
  // A remittance stopped before its trailer must not leave its counts to
  // this one.
  QtdeDetalhesLote = 0;
  QtdeTitulosLote = 0;
  ValorTotalLote = 0;
  TVozuCedente* c = Cedente();
  // In a two-character digit such as "12" the last place is the branch-account digit: "2" is
  // copied to DigitoVerificadorAgenciaConta if that is blank. This comes before the account block
  // is composed, and the value stays on the assignor after the call.
  if (c->ContaDigito.size() > 1 && vero::rtl::Trim(c->DigitoVerificadorAgenciaConta).empty())
    c->DigitoVerificadorAgenciaConta = c->ContaDigito.substr(c->ContaDigito.size() - 1);
  const std::string beneficiario = vero::rtl::Trim(CodigoBeneficiarioHeader());
  // Both forms aim at the block's 14 columns: a code 123456 becomes "00000000123456", while the
  // account form is 12 places followed by the two digits.
  const std::string blocoConta = !beneficiario.empty()
                                     ? PadLeft(beneficiario, 14, '0')
                                     : PadLeft(c->Conta(), 12, '0') + FormataContaDigito() + FormataDigitoAgenciaConta();
  // One reading of the clock serves both headers, so their dates cannot differ around midnight.
  // DataArquivo is not consulted here, unlike in the 400 header.
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  const std::string banco = ZerosEsquerda(Numero, 3);

  const std::string inscricao = CodigoTipoInscricao();
  const std::string convenio = FormataConvenio(20);
  const std::string agenciaDigito = FormataAgenciaDigito();
  const std::string numero = std::to_string(numeroRemessa);

  const std::string arquivo =
      MontarRegistroCNAB(HeaderArquivo240(), 240,
                         {
                             {"Banco", banco},
                             {"TipoInscricao", inscricao},
                             {"CNPJCPF", PadLeft(OnlyAlphaNum(c->CNPJCPF()), 14, '0')},
                             {"Convenio", convenio},
                             {"Agencia", PadLeft(OnlyNumber(c->Agencia()), 5, '0')},
                             {"AgenciaDigito", agenciaDigito},
                             {"BlocoConta", blocoConta},
                             {"NomeCedente", c->Nome},
                             {"NomeBanco", Nome},
                             {"DataGeracao", FormatarData("ddmmyyyy", agora)},
                             {"HoraGeracao", FormatarData("hhnnss", agora)},
                             {"NumeroRemessa", PadLeft(numero, 6, '0')},
                             {"VersaoLayout", PadLeft(std::to_string(LayoutVersaoArquivo), 3, '0')},
                             {"Densidade", PadLeft(DensidadeGravacao, 5, '0')},
                             {"Reservado", ReservadoHeaderArquivo()},
                         });

  const std::string lote = MontarRegistroCNAB(HeaderLote240(), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"VersaoLote", PadLeft(std::to_string(LayoutVersaoLote), 3, '0')},
                                                  {"TipoInscricao", inscricao},
                                                  {"CNPJCPF", PadLeft(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), 15, '0')},
                                                  {"Convenio", convenio},
                                                  {"Agencia", PadLeft(c->Agencia(), 5, '0')},
                                                  {"AgenciaDigito", agenciaDigito},
                                                  {"BlocoConta", blocoConta},
                                                  {"NomeCedente", c->Nome},
                                                  {"NumeroRemessa", PadLeft(numero, 8, '0')},
                                                  {"DataGravacao", FormatarData("ddmmyyyy", agora)},
                                              });
  // Two records in one text. The list given to MontarTrailerRemessa240 is expected to hold them as
  // a single entry, the one it subtracts when it estimates the details.
  return arquivo + kQuebraRegistroCNAB + lote;
}

void TVozuBancoClass::NumerarRemessa240(std::vector<std::string>&) {}

std::string TVozuBancoClass::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  ZerarContadoresLote zerar{*this};
  // A count left at zero is estimated from the list: one entry for the headers, the others taken
  // as titles of three records each. Three entries give (3 - 1) * 3 = 6. The header entry must be
  // there, since an empty list would give -3.
  if (QtdeDetalhesLote == 0) QtdeDetalhesLote = (static_cast<int>(remessa.size()) - 1) * 3;
  const std::string banco = ZerosEsquerda(Numero, 3);
  // The batch counts its own header and trailer, so 6 details give 8. The total is rounded to
  // whole cents, not cut: 1234.56 is written as 123456 padded to 17 digits.
  const std::string trailerLote = MontarRegistroCNAB(
      PadraoCNAB(TRegistroPadraoCNAB::TrailerLote240), 240,
      {
          {"Banco", banco},
          {"QtdeRegistros", ZerosEsquerda(QtdeDetalhesLote + 2, 6)},
          {"QtdeSimples", ZerosEsquerda(QtdeTitulosLote, 6)},
          {"ValorSimples", ZerosEsquerda(static_cast<int64_t>(std::llround(ValorTotalLote * 100)), 17)},
      });
  // The file count adds the file header and file trailer as well, 6 + 4 = 10. The fixed 4 holds
  // for a file with one batch.
  const std::string trailerArquivo =
      MontarRegistroCNAB(PadraoCNAB(TRegistroPadraoCNAB::TrailerArquivo240), 240,
                         {{"Banco", banco}, {"QtdeRegistros", ZerosEsquerda(QtdeDetalhesLote + 4, 6)}});
  return trailerLote + kQuebraRegistroCNAB + trailerArquivo;
}

std::string TVozuBancoClass::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  // A configured name is used as it stands, even if the file exists.
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const std::string radical = "cb" + FormatarData("ddmm", vero::rtl::Now());
  // One past the highest number the counter can show: 2 digits give 100, so names run from 01 to
  // 99. The growth stops at 1000000, which bounds the search for wider counters. With 0 digits the
  // limit stays 1, the loop below does not run and the method throws.
  int64_t limite = 1;
  for (int i = 0; i < DigitosSequenciaRemessa && limite < 1000000; ++i) limite *= 10;
  // Past the counter's digits every name would repeat: stop there.
  for (int64_t sequencia = 1; sequencia < limite; ++sequencia) {
    const std::string nome =
        JuntarCaminho(boleto->DirArqRemessa, radical + ZerosEsquerda(sequencia, DigitosSequenciaRemessa) + ".rem");
    // The name is found, not reserved: until the file is written, another call can give the same
    // one.
    if (!vero::rtl::FileExists(nome)) return nome;
  }
  throw EVidoZizave("Nenhum nome livre para o arquivo de remessa em: " + boleto->DirArqRemessa);
}

}  // namespace vero::boleto
