// Remittance and return files of the boleto component: the order in which
// the bank writes the records, the encoding and the file, and how a return
// file's layout and bank are recognised before the bank reads it.

#include <array>
#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <utility>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/CodePage.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::boleto {

using namespace vero::foundation;
using TC = TVozuTipoCobranca;

namespace {
// Bank numbers found in files; 637 and 643 need the complementary code.
constexpr std::array<std::pair<int, TVozuTipoCobranca>, 48> kTipoPorNumeroBanco{{
    {1, TC::cobBancoDoBrasil},      {3, TC::cobBancoDaAmazonia},   {4, TC::cobBancoDoNordeste},
    {8, TC::cobSantander},          {33, TC::cobSantander},        {353, TC::cobSantander},
    {21, TC::cobBanestes},          {25, TC::cobBancoAlfa},        {41, TC::cobBanrisul},
    {47, TC::cobBanese},            {70, TC::cobBRB},              {77, TC::cobBancoInter},
    {84, TC::cobUniprimeNortePR},   {85, TC::cobBancoCECRED},      {89, TC::cobBancoCredisan},
    {91, TC::cobUnicredRS},         {97, TC::cobCrediSIS},         {99, TC::cobUniprime},
    {104, TC::cobCaixaEconomica},   {107, TC::cobBancoBocomBBM},   {133, TC::cobBancoCresol},
    {136, TC::cobUnicredES},        {174, TC::cobBancoPefisa},     {208, TC::cobBTGPactual},
    {212, TC::cobBancoOriginal},    {218, TC::cobBS2},             {224, TC::cobBancoFibra},
    {237, TC::cobBradesco},         {246, TC::cobBancoABCBrasil},  {274, TC::cobMoneyPlus},
    {310, TC::cobBancoVortx},       {322, TC::cobBancoSulcredi},   {329, TC::cobBancoQITechSCD},
    {336, TC::cobBancoC6},          {341, TC::cobItau},            {389, TC::cobBancoMercantil},
    {399, TC::cobHSBC},             {403, TC::cobBancoCora},       {422, TC::cobBancoSafra},
    {457, TC::cobBancoUY3},         {461, TC::cobBancoAsaas},      {604, TC::cobBancoIndustrialBrasil},
    {633, TC::cobBancoRendimento},  {655, TC::cobBancoVotorantim}, {707, TC::cobDaycoval},
    {745, TC::cobCitiBank},         {748, TC::cobSicred},          {756, TC::cobBancoob},
}};

// Lines ended by CR LF, LF or CR, as a text list reads them.
std::vector<std::string> DividirLinhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::string atual;
  bool aberta = false;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      linhas.push_back(std::move(atual));
      atual.clear();
      aberta = false;
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      atual += c;
      aberta = true;
    }
  }
  if (aberta) linhas.push_back(std::move(atual));
  return linhas;
}

std::string JuntarLinhas(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& linha : linhas) {
    texto += linha;
    texto += '\n';
  }
  return texto;
}

void SemBOM(std::string& texto) {
  if (texto.size() >= 3 && texto.compare(0, 3, "\xEF\xBB\xBF") == 0) texto.erase(0, 3);
}
}  // namespace

TVozuTipoCobranca TVidoZizave::ObterTipoCobranca(int ANumeroBanco, const std::string& ACodigoComplementar) {
  if (ANumeroBanco == 637 || ANumeroBanco == 643) {
    const int complementar = vero::rtl::StrToInt(ACodigoComplementar);
    if (ANumeroBanco == 637)
      return complementar == 109   ? TC::cobBancoSofisaItau
             : complementar == 121 ? TC::cobBancoSofisa
                                   : TC::cobBancoSofisaSantander;
    return complementar == 9 ? TC::cobBancoPineBradesco : TC::cobBancoPine;
  }
  for (const auto& [numero, tipo] : kTipoPorNumeroBanco)
    if (numero == ANumeroBanco) return tipo;
  throw EVidoZizave("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: " +
                    std::to_string(ANumeroBanco));
}

std::string TVidoZizave::GerarRemessa(int NumeroRemessa) {
  if (fListadeBoletos->Count() == 0) throw EVidoZizave("Lista de Boletos está vazia");
  ValidarDadosObrigatorios();
  // An empty folder stands for the program's folder (JuntarCaminho).
  if (!DirArqRemessa.empty() && !vero::rtl::DirectoryExists(DirArqRemessa)) {
    vero::rtl::ForceDirectories(DirArqRemessa);
    if (!vero::rtl::DirectoryExists(DirArqRemessa)) throw EVidoZizave("Diretório inválido:\r\n" + DirArqRemessa);
  }
  std::ostringstream stream;
  const std::string nome = GerarRemessaStream(NumeroRemessa, stream);
  if (!nome.empty()) {
    try {
      vero::rtl::ReplaceFile(nome, stream.str());
    } catch (const std::exception&) {
      throw EVidoZizave("Erro ao gravar o arquivo de remessa:\r\n" + nome);
    }
  }
  return nome;
}

std::string TVidoZizave::GerarRemessaStream(int NumeroRemessa, std::ostream& stream) {
  if (fListadeBoletos->Count() == 0) throw EVidoZizave("Lista de Boletos está vazia");
  ValidarDadosObrigatorios();
  if (fBanco->Numero() == 77) {
    NumeroArquivo = NumeroRemessa;
    NomeArqRemessa.clear();
  }
  const std::string nome =
      !NomeArqRemessa.empty() ? JuntarCaminho(DirArqRemessa, NomeArqRemessa) : fBanco->NomeArquivoRemessa();

  std::vector<std::string> remessa;
  if (LayoutRemessa == TVozuLayoutRemessa::c400) {
    fBanco->MontarHeaderRemessa400(NumeroRemessa, remessa);
    for (int i = 0; i < fListadeBoletos->Count(); ++i)
      fBanco->MontarDetalheRemessa400(fListadeBoletos->GetObject(i), remessa);
    fBanco->MontarTrailerRemessa400(remessa);
  } else {
    remessa.push_back(fBanco->MontarHeaderRemessa240(NumeroRemessa));
    for (int i = 0; i < fListadeBoletos->Count(); ++i)
      remessa.push_back(fBanco->MontarDetalheRemessa240(fListadeBoletos->GetObject(i)));
    std::string trailer = fBanco->MontarTrailerRemessa240(remessa);
    fBanco->NumerarRemessa240(remessa);
    remessa.push_back(std::move(trailer));
  }

  std::string texto;
  for (const std::string& item : remessa)
    for (const std::string& linha : DividirLinhas(item)) texto += linha + "\r\n";
  texto = RemoveAcentosArqRemessa ? TiraAcentos(texto) : Utf8ToCp1252(texto);
  stream << texto;
  return nome;
}

void TVidoZizave::LerRetorno() {
  fListadeBoletos->Clear();
  if (NomeArqRetorno.empty()) throw EVidoZizave("NomeArqRetorno deve ser informado.");
  std::string nome = NomeArqRetorno;
  if (!vero::rtl::FileExists(nome)) nome = JuntarCaminho(DirArqRetorno, NomeArqRetorno);
  if (!vero::rtl::FileExists(nome)) throw EVidoZizave("Arquivo não encontrado:\r\n" + nome);
  const std::string texto = vero::rtl::LerArquivoComum(nome);
  std::vector<std::string> linhas = DividirLinhas(texto);
  LerRetornoLinhas(linhas, nome);
}

void TVidoZizave::LerRetorno(std::istream& stream) {
  fListadeBoletos->Clear();
  stream.clear();
  stream.seekg(0);
  const std::string texto((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  std::vector<std::string> linhas = DividirLinhas(texto);
  LerRetornoLinhas(linhas, "Stream de Retorno");
}

void TVidoZizave::LerRetornoLinhas(std::vector<std::string>& linhas, const std::string& nome) {
  if (linhas.empty())
    throw EVidoZizave("O Arquivo de Retorno (" + nome + ")\r\nestá vazio.\r\n Não há dados para processar");
  SemBOM(linhas[0]);
  size_t tamanho = linhas[0].size();
  if (tamanho != 240 && tamanho != 400) {
    // Multi-byte accented letters lengthen a UTF-8 line: measure in the code page.
    linhas = DividirLinhas(Utf8ToCp1252(JuntarLinhas(linhas)));
    if (linhas.empty())
      throw EVidoZizave("O Arquivo de Retorno (" + nome + ")\r\nestá vazio.\r\n Não há dados para processar");
    tamanho = linhas[0].size();
  }

  std::string codigoBanco;
  if (tamanho == 240) {
    if (CampoLinha(linhas[0], 143, 143) != "2")
      throw EVidoZizave(nome + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240 válido.");
    codigoBanco = CampoLinha(linhas[0], 1, 3);
    LayoutRemessa = TVozuLayoutRemessa::c240;
  } else if (tamanho == 400) {
    if (CampoLinha(linhas[0], 1, 9) != "02RETORNO")
      throw EVidoZizave(nome + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400 válido.");
    codigoBanco = CampoLinha(linhas[0], 77, 79);
    LayoutRemessa = TVozuLayoutRemessa::c400;
  } else {
    throw EVidoZizave(nome +
                      "\r\nNão é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. Tamanho da linha inesperado.");
  }

  if (codigoBanco != ZerosEsquerda(fBanco->Numero(), 3) && codigoBanco != ZerosEsquerda(fBanco->NumeroCorrespondente(), 3)) {
    if (!LeCedenteRetorno) throw EVidoZizave("Arquivo de retorno de banco diferente do Cedente");
    std::string complementar = "0";
    if (codigoBanco == "637" && linhas.size() > 1) complementar = CampoLinha(linhas[1], 83, 85);
    fBanco->SetTipoCobranca(ObterTipoCobranca(vero::rtl::StrToIntDef(codigoBanco, 0), complementar));
  }

  if (LayoutRemessa == TVozuLayoutRemessa::c240)
    fBanco->ProcessarRetorno240(linhas);
  else
    fBanco->ProcessarRetorno400(linhas);
}

}  // namespace vero::boleto
