#pragma once
// The driver of the Sweda printers of the STX protocol. Every command is
// STX, a sequence byte (43..254), the command text, ETX and an 8-bit sum;
// the printer takes it with one byte (ACK/NAK) and answers in blocks that
// the driver acknowledges one by one: "+" and "-" end the answer, ">"
// carries reading data, "!" reports a change of state (progress codes are
// consumed, any other code ends the answer). Every reading goes through the
// information command 34, whose answers are cached until a command that is
// not a reading makes them stale.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

// One cached answer of command 34.
class TVozuECFSwedaInfo34 {
 public:
  std::string Registrador;
  std::string Dados;
};

class TVozuECFSwedaCache {
 public:
  // Index of the first item whose Registrador is exactly ARegistrador; -1.
  int32_t AchaRegistrador(const std::string& ARegistrador) const;
  void Add(std::unique_ptr<TVozuECFSwedaInfo34> AItem) { fItens.push_back(std::move(AItem)); }
  TVozuECFSwedaInfo34& GetObject(int32_t AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  int32_t Count() const { return static_cast<int32_t>(fItens.size()); }
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<TVozuECFSwedaInfo34>> fItens;
};

class TVozuECFSwedaSTX : public TVozuECFClass {
 public:
  explicit TVozuECFSwedaSTX(vero::rtl::TComponent* AOwner);
  ~TVozuECFSwedaSTX() override;

  // ---- link ----
  std::string PreparaCmd(const std::string& cmd);
  static uint8_t CalcCheckSum(const std::string& ATexto);
  static std::string AjustaRetorno(const std::string& Retorno);
  static std::string DescompactaRetorno(const std::string& Dados);
  static std::string DescreveErro(int32_t Erro);
  static std::string AjustaValor(double ADouble, int32_t Decimais = 2);
  static std::string RemoveNulos(const std::string& Str);
  static std::string ExtraiRetornoLeituras(const std::string& Retorno);
  static std::string DescricaoErroDLL(int32_t NErro);
  // A fixed-width digit field; a number that does not fit is refused, so a
  // wrong range or index never reaches the printer.
  static std::string DigitosFixos(int64_t AValor, int32_t ATamanho);

  uint8_t NumeroSequencia = 42;
  std::string Revisao;
  TVozuECFSwedaCache& Cache() { return *fCache; }
  std::string RespostaAcumulada;
  uint8_t FalhasCheckSum = 0;
  bool PoucoPapelDetectado = false;
  std::string SubModeloECF;
  std::string DiretorioDLL;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  bool VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

  // ---- registers and state ----
  std::string RetornaInfoECF(const std::string& Registrador) override;
  vero::rtl::TDateTime GetDataHora() override;
  bool GetHorarioVerao() override;
  vero::rtl::TDateTime GetDataHoraSB() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  vero::rtl::TDateTime GetDataHoraUltimaReducaoZ() override;
  std::string GetNumCRO() override;
  std::string GetNumCRZ() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCCF() override;
  std::string GetNumCFD() override;
  std::string GetNumCupom() override;
  std::string GetNumCDC() override;
  std::string GetNumNCN() override;
  std::string GetNumGNFC() override;
  std::string GetNumCFC() override;
  std::string GetNumLoja() override;
  std::string GetNumECF() override;
  bool GetParamDescontoISSQN() override;
  std::string GetSubModeloECF() override;
  std::string GetNumSerie() override;
  std::string GetNumVersao() override;
  std::string GetNumSerieMFD() override;
  std::string GetUsuarioAtual() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetPAF() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalAcrescimos() override;
  double GetTotalDescontos() override;
  double GetTotalCancelamentos() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalAcrescimosOPNF() override;
  double GetTotalDescontosOPNF() override;
  double GetTotalCancelamentosOPNF() override;
  double GetTotalTroco() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  int32_t GetNumUltimoItem() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  std::string GetNumReducoesZRestantes() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;

  // ---- tables and Z data ----
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  using TVozuECFClass::AchaICMSAliquota;
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void CarregaTotalizadoresNaoTributados() override;
  void LerTotaisTotalizadoresNaoTributados() override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "") override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;
  std::string GetDadosUltimaReducaoZ() override;
  std::string GetNumCOOInicial() override;

  // ---- receipts ----
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto = "D") override;
  void CancelaItemVendido(int32_t NumItem) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                                bool ImprimeVinculado = false) override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaNaoFiscal() override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs = "", int32_t IndiceBMP = 0) override;

  // ---- reports and readings ----
  void LeituraX() override;
  void LeituraXSerial(vero::rtl::TStringList& Linhas) override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void CorrigeEstadoErro(bool ReducaoZ = true) override;
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;
  void LeituraMFDSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        vero::rtl::TStringList& Linhas, TVozuECFTipoDocumentoSet Documentos) override;
  void LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, vero::rtl::TStringList& Linhas,
                        TVozuECFTipoDocumentoSet Documentos) override;

  // ---- device operations and tags ----
  void AbreGaveta() override;
  void CortaPapel(bool CorteParcial = false) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                     const std::string& Cidade, vero::rtl::TDateTime Data,
                     const std::string& Observacao = "") override;
  void CancelaImpressaoCheque() override;
  bool GetChequePronto() override;
  std::string LeituraCMC7() override;
  void IdentificaOperador(const std::string& Nome) override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) override;

  // ---- the maker's library ----
  void EspelhoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                      const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos) override;
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos) override;
  void ArquivoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                      const std::string& NomeArquivo, TVozuECFTipoDocumentoSet Documentos,
                      TVozuECFFinalizaArqMFD Finalidade) override;
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                      int32_t TipoContador) override;
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo) override;
  void ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo, const std::string& StrInicial,
                              const std::string& StrFinal) override;
  void PafMf_GerarCat52(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        const std::string& DirArquivos, const std::string& NumeroSerie = "") override;
  void CarregaFuncoesDLL();
  void AbrePortaSerialDLL();

 private:
  // A 1-based field of a register answer; a short answer gives what it has.
  std::string Campo(const std::string& ARegistrador, const std::string& ATexto, size_t APos, size_t ATamanho) const;
  std::string CampoRegistrador(const std::string& ARegistrador, size_t APos, size_t ATamanho, bool ATrim = true);
  double ValorRegistrador(const std::string& ARegistrador, size_t APos, size_t ATamanho);
  // Runs AOperacao with the port handed to the library, then closes the
  // library's port and restores the driver's state, also after a failure.
  void ComPortaNaDLL(const std::function<void()>& AOperacao);

  std::unique_ptr<TVozuECFSwedaCache> fCache;
  void* xECF_AbreConnectC = nullptr;
  void* xECF_DownloadMFD = nullptr;
  void* xECF_GeraRegistrosCAT52MFD = nullptr;
  void* xECF_DownloadMF = nullptr;
  void* xECF_ReproduzirMemoriaFiscalMFD = nullptr;
  void* xECF_FechaPortaSerial = nullptr;
};

}  // namespace vero::fiscal_printer
