// The Daruma driver's files of the detail memory through the maker's
// library, which takes the serial port over while it works.

#include <chrono>
#include <filesystem>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;

namespace {

constexpr const char* kDLL = "DarumaFrameWork.dll";

enum Funcao {
  fCarregarBitmap, fModoRegistro, fDefinirProduto, fAlterarValor, fEspelhoMFD, fGerarRelatorio,
  fGerarRelatorioOffline, fDownloadMF, fDownloadMFD
};
constexpr const char* kNomes[9] = {
    "eCarregarBitmapPromocional_ECF_Daruma", "eDefinirModoRegistro_Daruma",     "eDefinirProduto",
    "regAlterarValor_Daruma",                "rGerarEspelhoMFD_ECF_Daruma",      "rGerarRelatorio_ECF_Daruma",
    "rGerarRelatorioOffline_ECF_Daruma",     "rEfetuarDownloadMF_ECF_Daruma",    "rEfetuarDownloadMFD_ECF_Daruma"};

using F1 = int (*)(const char*);
using F2 = int (*)(const char*, const char*);
using F3 = int (*)(const char*, const char*, const char*);
using F4 = int (*)(const char*, const char*, const char*, const char*);
using F7 = int (*)(const char*, const char*, const char*, const char*, const char*, const char*, const char*);

template <class F>
F Como(void* p) {
  return reinterpret_cast<F>(p);
}

std::string Pasta(const std::string& AArquivo) {
  const std::string p = std::filesystem::path(AArquivo).parent_path().string();
  return vero::foundation::PathWithDelim(p);
}

std::string Aspas(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::string TVozuECFDaruma::GetDescricaoErroDLL(int32_t ACodigo) {
  static const std::pair<int, const char*> kTextos[] = {
      {1, "Operação realizada com sucesso."},
      {0, "Erro durante a execução."},
      {-1, "Erro do Método."},
      {-2, "Parâmetro incorreto."},
      {-3, "Alíquota (Situação tributária) não programada."},
      {-4, "Chave do Registry não encontrada."},
      {-5, "Erro ao Abrir a porta de Comunicação."},
      {-6, "Impressora Desligada."},
      {-7, "Erro no Número do Banco."},
      {-8, "Erro ao Gravar as informações no arquivo de Status ou de Retorno de Info."},
      {-9, "Erro ao Fechar a porta de Comunicação."},
      {-10, "O ECF não tem a forma de pagamento e não permite cadastrar esta forma."},
      {-12, "A função executou o comando porém o ECF sinalizou Erro, chame a rStatusUltimoCmdInt_ECF_Daruma para "
            "identificar o Erro."},
      {-24, "Forma de Pagamento não Programada."},
      {-25, "Totalizador nao ECF Não Vinculado não Programado."},
      {-27, "Foi Detectado Erro ou Warning na Impressora."},
      {-28, "Time-Out."},
      {-40, "Tag XML Inválida."},
      {-50, "Problemas ao Criar Chave no Registry."},
      {-51, "Erro ao Gravar LOG."},
      {-52, "Erro ao abrir arquivo."},
      {-53, "Fim de arquivo."},
      {-60, "Erro na tag de formatação DHTML."},
      {-90, "Erro Configurar a Porta de Comunicação."},
      {-99, "Parâmetro inválido ou ponteiro nulo de parâmetro."},
      {-101, "Erro ao LER ou ESCREVER arquivo."},
      {-102, "Erro ao LER ou ESCREVER arquivo."},
      {-103, "Não foram encontradas as DLLs auxiliares (lebin.dll e LeituraMFDBin.dll)"},
      {-104, "Data informada é inferior ao primeiro documento emitido"},
      {-105, "Data informada é maior que a ultima redução Z impressa"},
      {-106, "Nao possui movimento fiscal"},
      {-107, "Porta de comunicação ocupada"},
      {-110, "Indica que o GT foi atualizado no arquivo de registro do PAF"},
      {-112, "O numero de serie ja existe no arquivo do PAF"},
      {-113, "ECF conectado nao cadastrado no arquivo do PAF"},
      {-114, "MFD Danificada"},
      {-115, "Erro ao abrir arquivos .idx/.dat/.mf"},
      {-116, "Intervalo solicitado não é válido"},
      {-117, "Impressora não identificada durante download dos binários"},
      {-118, "Erro ao abrir porta serial"},
      {-119, "Leitura dos binários abortada"},
  };
  for (const auto& [c, t] : kTextos)
    if (c == ACodigo) return t;
  return "Erro desconhecido.";
}

std::string TVozuECFDaruma::DocumentosToStr(TVozuECFTipoDocumentoSet Documentos) {
  using D = TVozuECFTipoDocumento;
  if (Documentos == 0 || Documentos == DocSet(D::docTodos)) return std::string(31, '1');
  static const D kOrdem[] = {D::docRZ,           D::docLX,           D::docCF,         D::docCFBP,
                             D::docCupomAdicional, D::docCFCancelamento, D::docCCD,      D::docAdicionalCCD,
                             D::docSegViaCCD,    D::docReimpressaoCCD, D::docEstornoCCD, D::docCNF,
                             D::docCNFCancelamento, D::docSangria,    D::docSuprimento, D::docEstornoPagto,
                             D::docRG,           D::docLMF};
  std::string r;
  for (D d : kOrdem) r += (Documentos & DocSet(d)) ? '1' : '0';
  return r + std::string(31 - r.size(), '1');
}

std::string TVozuECFDaruma::NomeDLL() const { return (PathDLL.empty() ? "" : GetPathDLL()) + kDLL; }

void TVozuECFDaruma::CarregaFuncaoDLL(const char* ANome, void*& APonteiro) {
  if (APonteiro) return;
  if (!vero::foundation::CarregarFuncaoDLL(NomeDLL(), ANome, APonteiro)) {
    APonteiro = nullptr;
    throw EVozuECFErro(std::string("Erro ao carregar a função: ") + ANome + " de: " + kDLL);
  }
}

void TVozuECFDaruma::CarregaFuncoesDLL() {
  for (int i = 0; i < 9; ++i) CarregaFuncaoDLL(kNomes[i], fDLL[i]);
}

void TVozuECFDaruma::DescarregaFuncoesDLL() {
  vero::foundation::DescarregarDLL(NomeDLL());
  for (auto& p : fDLL) p = nullptr;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

void TVozuECFDaruma::ConfiguraRegistroDLL(const std::string& APasta) {
  const std::string pasta = Trim(APasta).empty() ? vero::foundation::ApplicationPath() : APasta;
  const std::string porta = Device() ? Device()->Porta() : "";
  const std::string velocidade = Device() ? IntToStr(Device()->Baud()) : "";
  auto falha = [](int32_t c, const std::string& rotulo, const std::string& chamada) {
    throw EVozuECFErro("Erro: " + IntToStr(c) + " " + GetDescricaoErroDLL(c) + "\r\n" + rotulo + "\r\n" +
                               chamada);
  };
  int32_t c = Como<F1>(fDLL[fModoRegistro])("2");
  if (c != 1) falha(c, "ao chamar: ", "xeDefinirModoRegistro_Daruma( \"2\" )");
  struct Chave {
    std::string chave, valor, rotulo, separador;
  };
  std::vector<Chave> chaves = {{"START\\Produto", "ECF", "ao chamar: ", ", "},
                               {"ECF\\ControleAutomatico", "1", "ao chamar: ", ", "},
                               {"ECF\\PortaSerial", porta, "ao chamar: ", ", "}};
  const EcfOwner* dono = ECFDoDriver(this);
  if (dono && dono->Modelo() == TVozuECFModelo::ecfEscECF)
    chaves.push_back({"ECF\\SCU\\Habilitar", "1", "ao chamar: ", ", "});
  chaves.push_back({"ECF\\Velocidade", velocidade, "ao chamar: ", ", "});
  chaves.push_back({"START\\LocalArquivos", pasta, "ao chamar:", ",  "});
  chaves.push_back({"START\\LocalArquivosRelatorios", pasta, "ao chamar:", ", "});
  for (const auto& k : chaves) {
    c = Como<F2>(fDLL[fAlterarValor])(k.chave.c_str(), k.valor.c_str());
    if (c != 1)
      falha(c, k.rotulo, "xregAlterarValor_Daruma( " + Aspas(k.chave) + k.separador + Aspas(k.valor) + " ) ");
  }
}

void TVozuECFDaruma::ComDLL(const std::string& APasta, const std::function<void(bool)>& AFuncao) {
  const bool estavaAtivo = Ativo();
  auto devolve = [&] {
    DescarregaFuncoesDLL();
    if (estavaAtivo && !Ativo()) Ativar();
  };
  try {
    CarregaFuncoesDLL();
    ConfiguraRegistroDLL(APasta);
    if (Ativo()) Desativar();  // the library opens the port itself
    AFuncao(estavaAtivo);
  } catch (...) {
    try {
      devolve();
    } catch (...) {
    }
    throw;
  }
  devolve();
}

void TVozuECFDaruma::ArquivoTextoDLL(
    const std::string& NomeArquivo, const std::string& ATemporario,
    const std::function<int32_t(const std::string&, bool)>& AChamada,
    const std::function<std::string(int32_t, bool)>& AErroSemArquivo, bool AVerificaArquivo) {
  const std::string pasta = Pasta(NomeArquivo);
  const std::string temporario = pasta + ATemporario;
  // Names are compared as the file system sees them: on Linux a name that
  // differs only in case is another file and gets its copy.
  std::error_code ec;
  const bool mesmo = std::filesystem::weakly_canonical(NomeArquivo, ec) == std::filesystem::weakly_canonical(temporario, ec);
  auto limpa = [&] {
    std::error_code ec;
    if (!mesmo) std::filesystem::remove(temporario, ec);
  };
  try {
    ComDLL(pasta, [&](bool estavaAtivo) {
      const int32_t codigo = AChamada(pasta, estavaAtivo);
      if (!AVerificaArquivo) return;
      if (!std::filesystem::exists(temporario)) throw EVozuECFErro(AErroSemArquivo(codigo, estavaAtivo));
      if (!mesmo && !vero::foundation::CopiarArquivo(temporario, NomeArquivo, false))
        throw EVozuECFErro("Erro ao copiar " + Aspas(temporario) + " para " + Aspas(NomeArquivo));
    });
  } catch (...) {
    limpa();
    throw;
  }
  limpa();
}

namespace {

// A result other than 1 raises with the code and its text.
int32_t Confere(int32_t ACodigo, const std::string& AFuncao) {
  if (ACodigo != 1)
    throw EVozuECFErro("Erro ao executar " + AFuncao + ".\r\nCod.: " + IntToStr(ACodigo) + " " +
                               TVozuECFDaruma::GetDescricaoErroDLL(ACodigo));
  return ACodigo;
}

const std::string kSemEspelho =
    "Erro na execução de rGerarEspelhoMFD_ECF_Daruma.\r\nArquivo: \"Espelho_MFD.txt\" não gerado";

}  // namespace

void TVozuECFDaruma::EspelhoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                    TVozuECFTipoDocumentoSet) {
  ArquivoTextoDLL(
      NomeArquivo, "Espelho_MFD.txt",
      [&](const std::string&, bool) {
        return Confere(Como<F3>(fDLL[fEspelhoMFD])("1", FormatDateTime("ddmmyy", DataInicial).c_str(),
                                                   FormatDateTime("ddmmyy", DataFinal).c_str()),
                       kNomes[fEspelhoMFD]);
      },
      [](int32_t, bool) { return kSemEspelho; });
}

void TVozuECFDaruma::EspelhoMFD_DLL(int32_t COOInicial, int32_t COOFinal, const std::string& NomeArquivo,
                                    TVozuECFTipoDocumentoSet) {
  ArquivoTextoDLL(
      NomeArquivo, "Espelho_MFD.txt",
      [&](const std::string&, bool) {
        return Confere(Como<F3>(fDLL[fEspelhoMFD])("2", vero::foundation::IntToStrZero(COOInicial, 6).c_str(),
                                                   vero::foundation::IntToStrZero(COOFinal, 6).c_str()),
                       kNomes[fEspelhoMFD]);
      },
      [](int32_t, bool) { return kSemEspelho; });
}

namespace {

std::string Finalidade(TVozuECFFinalizaArqMFD f, bool APorData) {
  using F = TVozuECFFinalizaArqMFD;
  switch (f) {
    case F::finMF: return "MF";
    case F::finMFD: return "MFD";
    case F::finTDM: return "TDM";
    case F::finNFP: return "NFP";
    case F::finNFPTDM: return "NFPTDM";
    case F::finSintegra:
    case F::finSPED:
      if (APorData) return f == F::finSintegra ? "SINTEGRA" : "SPED";
      throw EVozuECFErro("Finalidades SINTEGRA e SPED somente podem ser utilizadas por DATA DE MOVIMENTO");
    default:
      throw EVozuECFErro(std::string("Finalidade não reconhecida, finalidades válidas: MF, MFD, TDM, NFP, NFPTDM") +
                                 (APorData ? ", SINTEGRA, SPED" : ""));
  }
}

}  // namespace

void TVozuECFDaruma::ArquivoMFD_DLL(TDateTime DataInicial, TDateTime DataFinal, const std::string& NomeArquivo,
                                    TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade_) {
  using F = TVozuECFFinalizaArqMFD;
  const std::string fin = Finalidade(Finalidade_, true);
  const std::string temporario = Finalidade_ == F::finSintegra ? fin + ".TXT"
                                 : Finalidade_ == F::finSPED   ? fin + "_DRM.TXT"
                                                               : "ATO_" + fin + "_DATA.TXT";
  const std::string ini = FormatDateTime("ddmmyyyy", DataInicial), fim = FormatDateTime("ddmmyyyy", DataFinal);
  const bool semArquivo = Finalidade_ == F::finNFP || Finalidade_ == F::finNFPTDM;
  auto online = [&](bool estavaAtivo) {
    const EcfOwner* dono = ECFDoDriver(this);
    return estavaAtivo || (dono && dono->Modelo() == TVozuECFModelo::ecfEscECF && dono->Ativo());
  };
  ArquivoTextoDLL(
      NomeArquivo, temporario,
      [&](const std::string& pasta, bool estavaAtivo) {
        if (online(estavaAtivo))
          return Confere(Como<F4>(fDLL[fGerarRelatorio])(fin.c_str(), "DATAM", ini.c_str(), fim.c_str()),
                         "xrGerarRelatorio_ECF_Daruma");
        return Confere(Como<F7>(fDLL[fGerarRelatorioOffline])(fin.c_str(), "DATAM", ini.c_str(), fim.c_str(),
                                                              (pasta + "Daruma.mf").c_str(),
                                                              (pasta + "Daruma.mfd").c_str(),
                                                              (pasta + "Daruma.inf").c_str()),
                       kNomes[fGerarRelatorioOffline]);
      },
      [&](int32_t codigo, bool estavaAtivo) {
        return "Erro na execução de xrGerarRelatorio_ECF_Daruma.\r\nCod: " + IntToStr(codigo) + " " +
               GetDescricaoErroDLL(codigo) + "\r\nModo: " + (online(estavaAtivo) ? "On-Line" : "Off-Line") +
               "\r\nArquivo: \"" + temporario + "\" não gerado";
      },
      !semArquivo);
}

void TVozuECFDaruma::ArquivoMFD_DLL(int32_t ContInicial, int32_t ContFinal, const std::string& NomeArquivo,
                                    TVozuECFTipoDocumentoSet, TVozuECFFinalizaArqMFD Finalidade_,
                                    int32_t TipoContador) {
  const std::string fin = Finalidade(Finalidade_, false);
  std::string tipo;
  if (TipoContador == 0)
    tipo = "COO";
  else if (TipoContador == 1)
    tipo = "CRZ";
  else
    throw EVozuECFErro("Tipo de contador desconhecido, tipos válidos: CRZ, COO");
  const std::string temporario = "ATO_" + fin + "_" + tipo + ".TXT";
  const std::string ini = vero::foundation::IntToStrZero(ContInicial, 6);
  const std::string fim = vero::foundation::IntToStrZero(ContFinal, 6);
  auto online = [&](bool estavaAtivo) {
    const EcfOwner* dono = ECFDoDriver(this);
    return estavaAtivo || (dono && dono->Modelo() == TVozuECFModelo::ecfEscECF && dono->Ativo());
  };
  ArquivoTextoDLL(
      NomeArquivo, temporario,
      [&](const std::string& pasta, bool estavaAtivo) {
        if (online(estavaAtivo))
          return Confere(Como<F4>(fDLL[fGerarRelatorio])(fin.c_str(), tipo.c_str(), ini.c_str(), fim.c_str()),
                         "xrGerarRelatorio_ECF_Daruma");
        return Confere(Como<F7>(fDLL[fGerarRelatorioOffline])(fin.c_str(), tipo.c_str(), ini.c_str(), fim.c_str(),
                                                              (pasta + "Daruma.mf").c_str(),
                                                              (pasta + "Daruma.mfd").c_str(),
                                                              (pasta + "Daruma.inf").c_str()),
                       kNomes[fGerarRelatorioOffline]);
      },
      [&](int32_t codigo, bool estavaAtivo) {
        return "Erro na execução de xrGerarRelatorio_ECF_Daruma.\r\nCod: " + IntToStr(codigo) + " " +
               GetDescricaoErroDLL(codigo) + "\r\nModo: " + (online(estavaAtivo) ? "On-Line" : "Off-Line") +
               "\r\nArquivo: \"" + temporario + "\" não gerado";
      });
}

void TVozuECFDaruma::ArquivoMF_Binario_DLL(const std::string& NomeArquivo) {
  const std::string pasta = std::filesystem::path(NomeArquivo).has_parent_path() ? Pasta(NomeArquivo) : "";
  ComDLL(pasta, [&](bool) {
    std::error_code ec;
    std::filesystem::remove(NomeArquivo, ec);
    GravaLog("   xrEfetuarDownloadMF_ECF_Daruma");
    Confere(Como<F1>(fDLL[fDownloadMF])(std::filesystem::path(NomeArquivo).filename().string().c_str()),
            kNomes[fDownloadMF]);
  });
}

void TVozuECFDaruma::ArquivoMFD_Binario_DLL(int32_t TipoDownload, const std::string& NomeArquivo,
                                            const std::string& StrInicial, const std::string& StrFinal) {
  std::string tipo = "COO", ini = "000001", fim = "999999";
  if (TipoDownload == 1) tipo = "DATAM", ini = StrInicial, fim = StrFinal;
  if (TipoDownload == 2) ini = StrInicial, fim = StrFinal;
  const std::string pasta = std::filesystem::path(NomeArquivo).has_parent_path() ? Pasta(NomeArquivo) : "";
  ComDLL(pasta, [&](bool) {
    std::error_code ec;
    std::filesystem::remove(NomeArquivo, ec);
    GravaLog("   xrEfetuarDownloadMFD_ECF_Daruma");
    Confere(Como<F4>(fDLL[fDownloadMFD])(tipo.c_str(), ini.c_str(), fim.c_str(),
                                         std::filesystem::path(NomeArquivo).filename().string().c_str()),
            kNomes[fDownloadMFD]);
  });
}

void TVozuECFDaruma::ProgramarBitmapPromocional(int32_t Indice, const std::string& NomeArquivoBMP,
                                                int32_t Alinhamento) {
  if (!MFD) return;
  if (Indice > 5) throw EVozuECFErro("Posição do Bitmap dever ser um número entre 1 e 5.");
  if (Trim(NomeArquivoBMP).empty())
    throw EVozuECFErro("Caminho para o arquivo de imagem não foi informado.");
  if (!std::filesystem::exists(NomeArquivoBMP))
    throw EVozuECFErro("Arquivo " + Aspas(NomeArquivoBMP) + ", não foi encontrado.");
  if (UpperCase(std::filesystem::path(NomeArquivoBMP).extension().string()) != ".BMP")
    throw EVozuECFErro("Arquivo " + Aspas(NomeArquivoBMP) + ", deve ser um arquivo do tipo bitmap.");
  const std::string posicao = Format("%2.2d", {Indice});
  // 2 is the centred alignment of the component's setting
  const std::string alinhamento = Alinhamento == 2 ? "000" : "001";
  ComDLL("", [&](bool) {
    Confere(Como<F3>(fDLL[fCarregarBitmap])(NomeArquivoBMP.c_str(), posicao.c_str(), alinhamento.c_str()),
            kNomes[fCarregarBitmap]);
  });
}

void TVozuECFDaruma::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  EnviaComando(std::string(1, FS) + "C" + '\xd6' + vero::foundation::PadRight(MD5, 42) +
               vero::foundation::PadRight(NomeVersao, 42));
  try {
    CarregaFuncoesDLL();
  } catch (const std::exception&) {
    return;
  }
  try {
    ConfiguraRegistroDLL("");
    if (Como<F2>(fDLL[fAlterarValor])("ECF\\MensagemApl1", MD5.c_str()) == 1)
      Como<F2>(fDLL[fAlterarValor])("ECF\\MensagemApl2", NomeVersao.c_str());
  } catch (const std::exception&) {
  }
  DescarregaFuncoesDLL();
}

void TVozuECFDaruma::LeituraMFDSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                      TVozuECFTipoDocumentoSet Documentos) {
  fNumCupomCache.clear();
  const int32_t t = static_cast<int32_t>(DaysBetween(DataFinal, DataInicial) * 30 + 20);
  fLendoSerial = true;
  const std::string r = EnviaComando(std::string(1, FS) + "R" + '\xc9' + "024" + FormatDateTime("ddmmyy", DataInicial) +
                                         FormatDateTime("ddmmyy", DataFinal) + "11" + DocumentosToStr(Documentos),
                                     t);
  Linhas.Clear();
  Linhas.SetText(vero::foundation::RemoveStrings(r, fComandosRemover));
}

void TVozuECFDaruma::LeituraMFDSerial(int32_t COOInicial, int32_t COOFinal, TStringList& Linhas,
                                      TVozuECFTipoDocumentoSet Documentos) {
  fNumCupomCache.clear();
  const int32_t t = (COOFinal - COOInicial) * 5 + 20;
  fLendoSerial = true;
  const std::string r = EnviaComando(std::string(1, FS) + "R" + '\xc9' + "024" +
                                         vero::foundation::IntToStrZero(COOInicial, 6) +
                                         vero::foundation::IntToStrZero(COOFinal, 6) + "12" + DocumentosToStr(Documentos),
                                     t);
  Linhas.Clear();
  Linhas.SetText(vero::foundation::RemoveStrings(r, fComandosRemover));
}

void TVozuECFDaruma::PafMf_GerarCat52(TDateTime DataInicial, TDateTime DataFinal, const std::string& DirArquivos,
                                      const std::string&) {
  ArquivoMFD_DLL(DataInicial, DataFinal, DirArquivos, DocSet(TVozuECFTipoDocumento::docTodos),
                 TVozuECFFinalizaArqMFD::finNFPTDM);
}

}  // namespace vero::fiscal_printer
