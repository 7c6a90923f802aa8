#pragma once
// The base of every bank layout: the default barcode, typeable line, check
// digits, code tables, CNAB records and return reading. A bank layout
// overrides the operations in which its bank differs.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizaveTipos.h"
#include "boleto/core/VozuOcorrenciasBanco.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/validation/CalcDigito.h"

namespace vero::boleto {

class TVidoZizave;
class TVozuBanco;
class TVozuCedente;
class TVozuTitulo;

// Characters a to b (1-based) of a line; positions past its end read as blanks.
std::string CampoLinha(std::string_view linha, int de, int ate);

// The date in the format with the Brazilian settings, whatever the process's.
std::string FormatarData(const std::string& formato, vero::rtl::TDateTime data);

// The number in decimal with leading zeros to the width; a longer number is not cut.
std::string ZerosEsquerda(int64_t numero, int largura);

// The i-th line (of a file, of a title's messages), empty past the last.
std::string LinhaOuVazia(const std::vector<std::string>& linhas, size_t i);

// Whole days from one date to another, times of day ignored; negative when
// the second comes first. DistanciaDias is the same without the sign.
int64_t DiasEntre(vero::rtl::TDateTime de, vero::rtl::TDateTime ate);
int64_t DistanciaDias(vero::rtl::TDateTime de, vero::rtl::TDateTime ate);

// The whole number of a field, blanks around it ignored; the default (0)
// when it is no number, so one odd field does not abort a whole read.
int64_t NumeroOuPadrao(const std::string& texto, int64_t padrao);
int64_t NumeroOuZero(const std::string& texto);

// Shared by the return readers of the banks: the ddmmyy date at a line's
// position (0 when it makes no date), an amount in cents (0 when not a
// number) and a text field as UTF-8.
vero::rtl::TDateTime DataRetornoCNAB(std::string_view linha, int de);
// The same for a ddmmyyyy date.
vero::rtl::TDateTime DataRetornoCNAB8(std::string_view linha, int de);
vero::rtl::Currency ValorRetornoCNAB(const std::string& texto);
std::string TextoRetornoCNAB(const std::string& campo);

class TVozuBancoClass {
 public:
  explicit TVozuBancoClass(TVozuBanco* owner);
  virtual ~TVozuBancoClass();
  TVozuBancoClass(const TVozuBancoClass&) = delete;
  TVozuBancoClass& operator=(const TVozuBancoClass&) = delete;

  TVozuBanco* Banco() const { return fBanco; }
  TVidoZizave* VidoZizave() const;
  TVozuCedente* Cedente() const;

  int Numero = 0;
  int Digito = 0;
  std::string Nome = "Não definido";
  int TamanhoAgencia = 4;
  int TamanhoCarteira = 0;
  int TamanhoConta = 10;
  int TamanhoMaximoNossoNum = 10;
  int TamanhoDocumentoRetorno = 15;
  std::vector<std::string> OrientacoesBanco;
  std::string CodigosMoraAceitos = "12";
  std::string CodigosGeracaoAceitos = "0123456789";
  int NumeroCorrespondente = 0;
  int LayoutVersaoArquivo = 0;
  int LayoutVersaoLote = 0;
  int CasasDecimaisMoraJuros = 2;
  int PesoInicialNossoNumero = 0;
  int PesoFinalNossoNumero = 0;
  int PesoAtualNossoNumero = 0;
  std::string IdentificacaoSistema;
  std::string DensidadeGravacao;
  int QtdeDetalhesLote = 0;
  int QtdeTitulosLote = 0;
  double ValorTotalLote = 0;
  int DigitosSequenciaRemessa = 2;

  vero::foundation::TVozuCalcDigito& CalcDigito() { return *fCalcDigito; }
  // The occurrence and reason tables the lookups below read (none for the
  // base class: every code registers, every text is empty).
  const TOcorrenciasBanco& TabelasOcorrencia() const { return *fTabelasOcorrencia; }
  // A remittance record in upper case (a to z only). When the component
  // strips the file's accents they go first, so a letter that loses its
  // accent is raised as well.
  std::string MaiusculasRemessa(const std::string& registro) const;

  virtual std::string DefineLocalPagamento();
  virtual std::string DigitoCodigoBarras(const std::string& codigoBarras);
  // The 43 digits with the check digit put in at position 5; anything but 44
  // digits after it raises, as no bank reads such a barcode.
  std::string InserirDigitoCodigoBarras(const std::string& codigo);
  virtual std::string FatorVencimento(vero::rtl::TDateTime vencimento);
  virtual std::string FormataMoraJurosRemessa(int largura, TVozuTitulo* titulo);
  virtual std::string BaseDigitoNossoNumero(TVozuTitulo* titulo);
  virtual std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc);
  virtual std::string ComporCampoLivre(TVozuTitulo* titulo);
  virtual void NossoNumeroEDigito(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito);
  virtual std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados);
  virtual std::string CodigoEspecieDoc(TVozuTitulo* titulo);
  virtual std::string CodigoTipoSacado(TVozuTitulo* titulo);
  virtual std::string CodigoTipoSacadoAvalista(TVozuTitulo* titulo);
  virtual std::string CodigoCarteiraEnvio(TVozuTitulo* titulo);
  virtual std::string CodigoProtestoBaixa(TVozuTitulo* titulo);
  virtual std::string CodigoCaracTitulo(TVozuTitulo* titulo);
  virtual std::string CodigoNegativacaoProtesto(TVozuTitulo* titulo);
  virtual std::string CodigoTipoDiasProtesto(TVozuTitulo* titulo);
  virtual std::string CodigoAceite(TVozuTitulo* titulo);
  virtual std::string CodigoMoraJuros(TVozuTitulo* titulo);
  virtual std::string DataMoraJuros(TVozuTitulo* titulo, const std::string& formato);
  virtual std::string CodigoDesconto(TVozuTitulo* titulo);
  virtual std::string DataDesconto(TVozuTitulo* titulo, const std::string& formato);
  virtual std::string CodigoMulta(TVozuTitulo* titulo);
  virtual std::string DataMulta(TVozuTitulo* titulo, const std::string& formato);
  virtual std::string LerNossoNumeroRetorno(const std::string& linha);
  virtual int DefineTamanhoContaRetorno();
  virtual int DefineTamanhoAgenciaRetorno();
  virtual int DefinePosicaoNossoNumeroRetorno();
  virtual int DefineTamanhoNossoNumeroRetorno();
  virtual int DefinePosicaoCarteiraRetorno();
  virtual std::string LerDataOcorrenciaRetorno(const std::string& linha);
  virtual std::string LerSeuNumeroRetorno(const std::string& linha);
  virtual std::string LerCNPJCPFRetorno(const std::string& linha);
  virtual std::string LerNumeroDocumentoRetorno(const std::string& linha);
  virtual int DefinePosicaoAgenciaRetorno();
  virtual int DefinePosicaoAgenciaDigiretorno();
  virtual int DefinePosicaoContaRetorno();
  virtual int DefinePosicaoContaDigitoRetorno();
  virtual void LerMotivosRejeicaoRetorno(const std::string& linha, TVozuTitulo* titulo);
  virtual void LerDadosExtrasRetorno(const std::string& linha, TVozuTitulo* titulo);
  virtual std::string CodigoTipoInscricao();
  virtual std::string CodigoResponEmissao();
  virtual std::string FormataConvenio(int largura);
  virtual std::string FormataAgenciaDigito();
  virtual std::string FormataContaDigito();
  virtual std::string FormataDigitoAgenciaConta();
  virtual std::string ReservadoHeaderArquivo();
  virtual std::string CodigoBeneficiarioHeader();
  virtual std::string CodigoTipoDocumento();
  virtual std::string CodigoAceiteImpressao(TVozuTitulo* titulo);
  virtual void ValidaAgencia();
  virtual void ValidaAgenciaDigito();
  virtual void ValidaConta();
  virtual void ValidaContaDigito();
  virtual void ValidaNomeCedente();
  virtual void ValidaIndicadorSituacao();
  virtual std::string DigitoNossoNumero(TVozuTitulo* titulo);
  virtual int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                        const std::string& convenio);
  virtual std::string CodigoTipoDesconto(TVozuTipoDesconto tipo);
  virtual std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo);
  virtual TVozuTipoOcorrencia TipoOcorrenciaDoCodigo(int codigo);
  virtual std::string CodigoDoTipoOcorrencia(TVozuTipoOcorrencia tipo);
  virtual std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo);
  virtual std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo);
  virtual std::string DescricaoTipoAlteracao(uint8_t tipo);
  virtual std::string CodigoTipoAlteracao(uint8_t tipo);
  virtual TVozuTipoOcorrencia TipoOcorrenciaRemessaDoCodigo(int codigo);
  virtual std::string CodigoOcorrenciaRemessa(TVozuTipoOcorrencia tipo);
  virtual std::string ComporCodigoBarras(TVozuTitulo* titulo);
  virtual std::string FormataNossoNumero(TVozuTitulo* titulo);
  virtual std::string ComporLinhaDigitavel(const std::string& codigoBarras, TVozuTitulo* titulo);
  virtual std::string FormataCodigoCedente(TVozuTitulo* titulo);
  virtual std::string FormataCarteira(TVozuTitulo* titulo);
  virtual void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa);
  virtual std::string MontarHeaderRemessa240(int numeroRemessa);
  virtual void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa);
  virtual std::string MontarDetalheRemessa240(TVozuTitulo* titulo);
  virtual void MontarTrailerRemessa400(std::vector<std::string>& remessa);
  virtual std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa);
  // Called with the finished CNAB 240 list, trailer not yet added, for a
  // layout that numbers its records once all are written.
  virtual void NumerarRemessa240(std::vector<std::string>& remessa);
  virtual void ProcessarRetorno400(const std::vector<std::string>& retorno);
  virtual void ProcessarRetorno240(const std::vector<std::string>& retorno);
  virtual void LerDadosPIXRetorno(TVozuTitulo* titulo, const std::string& linha);
  virtual double CalculaValorMoraJuros(TVozuTitulo* titulo);
  virtual double CalculaValorMulta(TVozuTitulo* titulo);
  virtual std::string NomeArquivoRemessa();
  virtual bool ConfereCedenteRetorno(const std::string& agencia, const std::string& conta,
                                     const std::string& cnpjcpf, bool compararCodigoCedente);
  // Refuses a return whose bank field (the header's) is not this bank's number.
  void ConfereNumeroBancoRetorno(const std::string& campo);

  // The bank's record tables, for readers and tests: the bank's own where it
  // gives one, else the base's. A record the base has no table for (the
  // segment S, the 400 message) is empty.
  TLayoutCNAB LayoutHeaderArquivo240() const;
  TLayoutCNAB LayoutHeaderLote240() const;
  TLayoutCNAB LayoutSegmentoP() const;
  TLayoutCNAB LayoutSegmentoQ() const;
  TLayoutCNAB LayoutSegmentoR() const;
  TLayoutCNAB LayoutSegmentoS() const;
  TLayoutCNAB LayoutSegmentoT() const;
  TLayoutCNAB LayoutSegmentoU() const;
  TLayoutCNAB LayoutTrailerLote240() const;
  TLayoutCNAB LayoutTrailerArquivo240() const;
  TLayoutCNAB LayoutHeader400() const;
  TLayoutCNAB LayoutDetalhe400() const;
  TLayoutCNAB LayoutMensagem400() const;
  TLayoutCNAB LayoutTrailer400() const;
  TLayoutCNAB LayoutRetorno400() const;

 protected:
  // A bank's constructor hands its tables here; they must outlive it.
  void DefinirTabelasOcorrencia(const TOcorrenciasBanco& tabelas) { fTabelasOcorrencia = &tabelas; }
  // The return occurrences of the layout in use (its own rows; the shared
  // rows are in TabelasOcorrencia().RetornoComum).
  TTabelaOcorrenciasCNAB OcorrenciasRetornoDoLayout() const;

  // Set once by a bank's constructor; the tables outlive every bank.
  void DefinirLayoutsCNAB(const TLayoutsCNAB& layouts) { fLayouts = &layouts; }

 private:
  const TLayoutsCNAB* fLayouts = nullptr;
  TVozuBanco* fBanco;
  std::unique_ptr<vero::foundation::TVozuCalcDigito> fCalcDigito;
  const TOcorrenciasBanco* fTabelasOcorrencia = &kOcorrenciasSemBanco;
};

// Puts the bank's nosso-número length back when a return read that widened
// it ends, also when the read fails: later nosso números, digits and
// barcodes need the bank's own size.
class TRestaurarTamanhoNossoNum {
 public:
  TRestaurarTamanhoNossoNum(TVozuBancoClass& banco, int valor) : fBanco(banco), fValor(valor) {}
  ~TRestaurarTamanhoNossoNum() { fBanco.TamanhoMaximoNossoNum = fValor; }
  TRestaurarTamanhoNossoNum(const TRestaurarTamanhoNossoNum&) = delete;
  TRestaurarTamanhoNossoNum& operator=(const TRestaurarTamanhoNossoNum&) = delete;
  int Valor() const { return fValor; }

 private:
  TVozuBancoClass& fBanco;
  int fValor;
};

}  // namespace vero::boleto
