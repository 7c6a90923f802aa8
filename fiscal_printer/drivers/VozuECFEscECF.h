#pragma once
// The driver of the printers that speak the ESC/ECF command set, whatever
// their maker. One exchange is a command record turned into a SOH frame
// (sequence, command, extension, 16-bit length, "|"-ended parameters, 8-bit
// sum) and an answer record parsed from the printer's reply (short ACK, DC1
// and NAK forms, full SOH answers polled with ENQ). The link object is the
// serial protocol or, behind a "DLL" port, the maker's interface library.
// Bematech, Daruma and Epson units are recognised by the maker they report
// and get their few reactions of their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/drivers/VozuECFEpson.h"

namespace vero::fiscal_printer {

class TVozuECFEscECF;

// Parameters of one frame may not exceed this many bytes.
constexpr size_t kEscECFMaxParams = 512;

class TVozuECFEscECFComando {
 public:
  // Sets the command and empties the rest; every operation starts here.
  void SetCMD(uint8_t ACMD);
  // Control and non-ASCII bytes are held as "\xHH" and trailing blanks
  // dropped; the escapes travel as the bytes they name.
  void AddParamString(const std::string& AString);
  void AddParamInteger(int64_t AValue);
  // value × 10^decimals rounded at 9 places, then truncated toward zero.
  void AddParamDouble(double AValue, int32_t ADecimais);
  // 'D' "ddmmyyyy", 'H'/'T' "hhnnss", others "ddmmyyyyhhnnss".
  void AddParamDateTime(vero::rtl::TDateTime AValue, char ATipo = 'D', const std::string& ASufixo = "");
  // The frame; parameters over kEscECFMaxParams bytes raise instead of
  // being cut, so a truncated text never reaches the fiscal memory.
  std::string GetComando() const;
  std::string Comando() const { return GetComando(); }

  uint8_t CMD = 0;
  uint8_t EXT = 0;
  uint8_t SEQ = 0;
  int32_t TimeOut = 0;  // seconds; 0 = the driver's
  std::vector<std::string> Params;
};

class TVozuECFEscECFRET {
 public:
  const std::string& Texto() const { return fTexto; }
  void SetTexto(const std::string& AValue);
  void Clear();

  uint8_t Motivo = 0;
  uint8_t Auxiliar = 0;
  uint8_t MotivoFabricante = 0;
  uint8_t Situacao = 0;

 private:
  std::string fTexto;
};

class TVozuECFEscECFResposta {
 public:
  const std::string& Resposta() const { return fResposta; }
  void SetResposta(const std::string& AValue);
  void Clear(bool ALimparParams = true);

  std::vector<std::string> Params;
  TVozuECFEscECFRET RET;
  uint8_t SEQ = 5, CMD = 0, EXT = 0, CAT = 0;
  int32_t TBR = 0;
  std::string BRS;
  uint8_t CHK = 0;

 private:
  std::string fResposta;
};

class TVozuECFEscECFProtocolo {
 public:
  explicit TVozuECFEscECFProtocolo(TVozuECFEscECF& AECF);
  virtual ~TVozuECFEscECFProtocolo();
  virtual void Ativar();
  virtual void Desativar();
  virtual std::string EnviaComando_ECF(const std::string& ACmd);
  virtual bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite);

  std::string PreparaCmd(const std::string& CmdExtBcd);
  void Sincroniza();

  TVozuECFEscECF& ECF;
  bool Sincronizado = false;
  uint8_t Falhas = 0;
  bool ACKRecebido = false;
  int32_t RespostasOcupado = 0;
  TVozuECFRelogio::time_point ProximoReenvio{};  // epoch = no timer
  int32_t Reenvios = 0;
  uint8_t SeqStatus = 0;

 protected:
  void PedeStatus(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite);
  // Raises the composed message of an answer whose category is not 0
  // (paper-out goes to the base class's handling).
  void TrataErro(const std::string& AErroMsg);
};

class TVozuECFEscECFProtocoloEpsonDLL : public TVozuECFEscECFProtocolo {
 public:
  explicit TVozuECFEscECFProtocoloEpsonDLL(TVozuECFEscECF& AECF);
  void Ativar() override;
  void Desativar() override;
  std::string EnviaComando_ECF(const std::string& ACmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;

  // The command in the library's text form.
  std::string TextoComando() const;

  using TAbrirPorta = int (*)(int Velocidade, int Porta);
  using TFecharPorta = int (*)();
  using TSendFromFileEX = int (*)(const char* Comando, char* Resposta);
  TAbrirPorta xEPSON_Serial_Abrir_Porta = nullptr;
  TFecharPorta xEPSON_Serial_Fechar_Porta = nullptr;
  TSendFromFileEX xEPSON_Send_From_FileEX = nullptr;

 private:
  std::vector<char> fBuffer;
};

class TVozuECFEscECF : public TVozuECFClass {
 public:
  explicit TVozuECFEscECF(vero::rtl::TComponent* AOwner);
  ~TVozuECFEscECF() override;

  TVozuECFEscECFComando& EscECFComando() { return *fComando; }
  TVozuECFEscECFResposta& EscECFResposta() { return *fResposta; }
  TVozuECFEscECFProtocolo& EscECFProtocolo() { return *fProtocolo; }

  bool IsBematech() const;
  bool IsDaruma() const;
  bool IsEpson() const;
  const std::string& Fabricante() const { return fFabricante; }
  // The information file's name; empty: the program's folder and NumECF.
  std::string NomeArqInfo;
  std::string ArqInfo() const;
  bool EmPagamento() const { return fEmPagamento; }

  std::string TraduzErroMsg(const TVozuECFEscECFResposta& AResposta) const;
  std::string AjustaDescricao(const std::string& ADescricao) const;
  void LerInfo();
  void SalvarInfo(bool AForcar = false);
  void EnviaConsumidor();
  int32_t EstornaCCDs(int32_t ACOO, bool AAvancar);
  // Whole-text sender of a command already in the record.
  void EnviaRecord();

  std::string GetModeloStr() override;
  vero::rtl::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
  std::string GetNumSerie() override;
  std::string GetNumVersao() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetUsuarioAtual() override;
  vero::rtl::TDateTime GetDataHoraSB() override;
  std::string GetSubModeloECF() override;
  std::string GetPAF() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  std::string GetNumCRO() override;
  std::string GetNumCCF() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  std::string GetNumCFC() override;
  std::string GetNumGNFC() override;
  std::string GetNumCRZ() override;
  std::string GetNumCFD() override;
  std::string GetNumNCN() override;
  double GetVendaBruta() override;
  double GetTotalTroco() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  std::string GetDadosUltimaReducaoZ() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetParamDescontoISSQN() override;
  TVozuECFTipoDocumento GetTipoUltimoDocumento() override;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using TVozuECFClass::AchaICMSAliquota;
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void CarregaTotalizadoresNaoTributados() override;
  void LerTotaisTotalizadoresNaoTributados() override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  TVozuECFFormaPagamento* AchaFPGDescricao(const std::string& Descricao, bool BuscaExata = false,
                                           bool IgnorarCase = true, bool IgnorarAcentos = false) override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void CarregaRelatoriosGerenciais() override;
  void LerTotaisRelatoriosGerenciais() override;
  TVozuECFRelatorioGerencial* AchaRGDescricao(const std::string& Descricao, bool BuscaExata = false,
                                              bool IgnorarCase = true) override;
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "") override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  TVozuECFComprovanteNaoFiscal* AchaCNFDescricao(const std::string& Descricao, bool BuscaExata = false,
                                                 bool IgnorarCase = true) override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;

  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void EstornaPagamento(const std::string& CodFormaPagtoEstornar, const std::string& CodFormaPagtoEfetivar,
                        double Valor, const std::string& Observacao = "") override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void CancelaItemVendidoParcial(int32_t NumItem, double Quantidade) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto = "D") override;
  int32_t EstornaCCD(bool Todos = true) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaItemNaoFiscal(int32_t NumItem) override;
  void Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF, const std::string& DescricaoFPG,
               int32_t IndiceBMP) override;
  void Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                  const std::string& DescricaoFPG, int32_t IndiceBMP) override;
  void AbreGaveta() override;
  void CortaPapel(bool CorteParcial = false) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;

  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void SegundaViaVinculado() override;
  void ReimpressaoVinculado() override;
  void FechaRelatorio() override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  void IdentificaOperador(const std::string& Nome) override;

  void LeituraX() override;
  void LeituraXSerial(vero::rtl::TStringList& Linhas) override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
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
  void EspelhoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos) override;
  void EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos) override;
  void ArquivoMFD_DLL(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade) override;
  void ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                      TVozuECFTipoDocumentoSet Documentos, TVozuECFFinalizaArqMFD Finalidade,
                      int32_t TipoContador) override;
  void ArquivoMF_Binario_DLL(const std::string& NomeArquivo) override;
  void ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo, const std::string& StrInicial,
                              const std::string& StrFinal) override;
  void PafMf_GerarCat52(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                        const std::string& DirArquivos, const std::string& NumeroSerie = "") override;

  // The driver of the printer's maker for the readings that need its
  // library; none for other makers.
  std::unique_ptr<TVozuECFClass> CriaECFFabricante();
  void LiberaECFFabricante(std::unique_ptr<TVozuECFClass>& ADelegado);

  std::string RetornaInfoECF(const std::string& Registrador) override;
  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) override;

  // The answer field n (1-based); a short answer raises.
  const std::string& Campo(size_t n) const;

 private:
  friend class TVozuECFEscECFProtocolo;
  friend class TVozuECFEscECFProtocoloEpsonDLL;

  void LimpaIdentificacao();
  void Envia();
  void GuardaInfo(const std::vector<std::pair<size_t, const char*>>& ACampos, size_t AMinimo);
  void GuardaAberturaDocumento();
  void ConsumidorParams();
  std::string QuebrasDeLinha(const std::string& ATexto) const;
  std::string TextoObservacao(const std::string& ATexto) const;
  void LinhaTexto(const std::string& ALinha);
  int32_t Contador(const std::string& ARegistrador);
  double Valor2(const std::string& ARegistrador);
  std::string Campo2(const std::string& ARegistrador);
  std::string PosicaoNova(int32_t ATamanho, const std::string& AUltimoIndice, const std::string& APosicao) const;
  void Delega(const std::function<void(TVozuECFClass&)>& AOperacao, const std::function<void()>& ABase);
  void FallbackMemoriaFiscal(int32_t ACRZ);
  double ValorTotalizador(const std::vector<std::string>& ACampos, const std::string& ANome, double AAliquota) const;

  std::unique_ptr<TVozuECFEscECFComando> fComando;
  std::unique_ptr<TVozuECFEscECFResposta> fResposta;
  std::unique_ptr<TVozuECFEscECFProtocolo> fProtocolo;
  std::string fFabricante, fSubModelo, fNumECF, fNumVersao;
  std::string fNumCRO, fNumLoja, fPAF, fPortaSalva;
  // Print attributes an Epson unit's tags have switched on.
  TEpsonTags fTagsEpson;
  vero::rtl::TDateTime fDataHoraSB = 0;
  bool fEmPagamento = false;
};

}  // namespace vero::fiscal_printer
