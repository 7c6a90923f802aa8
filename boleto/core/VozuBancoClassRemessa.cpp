// The default CNAB records of the bank base: the CNAB 400 header, trailer
// and message record, the CNAB 240 file and batch headers and trailers, and
// the default remittance file name.

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;

namespace {
// Restores the batch counters to zero on the way out of the trailer.
struct ZerarContadoresLote {
  TVozuBancoClass& banco;
  ~ZerarContadoresLote() {
    banco.QtdeDetalhesLote = 0;
    banco.QtdeTitulosLote = 0;
    banco.ValorTotalLote = 0;
  }
};
}  // namespace

std::string TVozuBancoClass::MaiusculasRemessa(const std::string& registro) const {
  const TVidoZizave* boleto = VidoZizave();
  if (boleto != nullptr && boleto->RemoveAcentosArqRemessa) return vero::rtl::UpperCase(TiraAcentos(registro));
  return vero::rtl::UpperCase(registro);
}

void TVozuBancoClass::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVidoZizave* boleto = VidoZizave();
  const TVozuCedente* c = Cedente();
  const vero::rtl::TDateTime data = boleto->DataArquivo != 0 ? boleto->DataArquivo : vero::rtl::Now();
  std::string registro = "01REMESSA01" + PadRight("COBRANCA", 15) + PadLeft(c->CodigoCedente, 20, '0') +
                         PadRight(c->Nome, 30) + ZerosEsquerda(Numero, 3) + PadRight(Nome, 15) +
                         FormatarData("ddmmyy", data) + Space(7) + PadLeft(IdentificacaoSistema, 3) +
                         ZerosEsquerda(numeroRemessa, 7) + Space(277) + "000001";
  remessa.push_back(MaiusculasRemessa(registro));
}

void TVozuBancoClass::MontarTrailerRemessa400(std::vector<std::string>& remessa) {
  std::string registro = "9" + Space(393) + ZerosEsquerda(static_cast<int64_t>(remessa.size()) + 1, 6);
  remessa.push_back(MaiusculasRemessa(registro));
}

std::string TVozuBancoClass::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  const std::vector<std::string>& mensagem = titulo->Mensagem;
  if (mensagem.size() < 2) return {};
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  auto linha = [&mensagem](size_t i) {
    return PadRight(i < mensagem.size() ? TiraAcentos(mensagem[i]) : std::string(), 80);
  };
  const TVozuCedente* c = Cedente();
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
  if (c->ContaDigito.size() > 1 && vero::rtl::Trim(c->DigitoVerificadorAgenciaConta).empty())
    c->DigitoVerificadorAgenciaConta = c->ContaDigito.substr(c->ContaDigito.size() - 1);
  const std::string beneficiario = vero::rtl::Trim(CodigoBeneficiarioHeader());
  const std::string blocoConta = !beneficiario.empty()
                                     ? PadLeft(beneficiario, 14, '0')
                                     : PadLeft(c->Conta(), 12, '0') + FormataContaDigito() + FormataDigitoAgenciaConta();
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  const std::string banco = ZerosEsquerda(Numero, 3);

  const std::string arquivo =
      banco + "0000" + "0" + Space(9) + CodigoTipoInscricao() + PadLeft(OnlyAlphaNum(c->CNPJCPF()), 14, '0') +
      FormataConvenio(20) + PadLeft(OnlyNumber(c->Agencia()), 5, '0') + FormataAgenciaDigito() + blocoConta +
      PadRight(c->Nome, 30) + PadRight(Nome, 30) + Space(10) + "1" + FormatarData("ddmmyyyy", agora) +
      FormatarData("hhnnss", agora) + PadLeft(std::to_string(numeroRemessa), 6, '0') +
      PadLeft(std::to_string(LayoutVersaoArquivo), 3, '0') + PadLeft(DensidadeGravacao, 5, '0') +
      ReservadoHeaderArquivo();

  const std::string lote = banco + "0001" + "1" + "R" + "01" + Space(2) +
                           PadLeft(std::to_string(LayoutVersaoLote), 3, '0') + " " + CodigoTipoInscricao() +
                           PadLeft(OnlyCPFCNPJAlphaNum(c->CNPJCPF()), 15, '0') + FormataConvenio(20) +
                           PadLeft(c->Agencia(), 5, '0') + FormataAgenciaDigito() + blocoConta +
                           PadRight(c->Nome, 30) + Space(40) + Space(40) +
                           PadLeft(std::to_string(numeroRemessa), 8, '0') + FormatarData("ddmmyyyy", agora) +
                           "00000000" + Space(33);
  return arquivo + kQuebraRegistroCNAB + lote;
}

void TVozuBancoClass::NumerarRemessa240(std::vector<std::string>&) {}

std::string TVozuBancoClass::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  ZerarContadoresLote zerar{*this};
  if (QtdeDetalhesLote == 0) QtdeDetalhesLote = (static_cast<int>(remessa.size()) - 1) * 3;
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string trailerLote = banco + "0001" + "5" + Space(9) + ZerosEsquerda(QtdeDetalhesLote + 2, 6) +
                                  ZerosEsquerda(QtdeTitulosLote, 6) +
                                  ZerosEsquerda(static_cast<int64_t>(std::llround(ValorTotalLote * 100)), 17) +
                                  "000000" + std::string(17, '0') + std::string(6, '0') + std::string(17, '0') +
                                  std::string(6, '0') + std::string(17, '0') + Space(8) + Space(117);
  const std::string trailerArquivo = banco + "9999" + "9" + Space(9) + "000001" +
                                     ZerosEsquerda(QtdeDetalhesLote + 4, 6) + "000000" + Space(205);
  return trailerLote + kQuebraRegistroCNAB + trailerArquivo;
}

std::string TVozuBancoClass::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const std::string radical = "cb" + FormatarData("ddmm", vero::rtl::Now());
  int64_t limite = 1;
  for (int i = 0; i < DigitosSequenciaRemessa && limite < 1000000; ++i) limite *= 10;
  // Past the counter's digits every name would repeat: stop there.
  for (int64_t sequencia = 1; sequencia < limite; ++sequencia) {
    const std::string nome =
        JuntarCaminho(boleto->DirArqRemessa, radical + ZerosEsquerda(sequencia, DigitosSequenciaRemessa) + ".rem");
    if (!vero::rtl::FileExists(nome)) return nome;
  }
  throw EVidoZizave("Nenhum nome livre para o arquivo de remessa em: " + boleto->DirArqRemessa);
}

}  // namespace vero::boleto
