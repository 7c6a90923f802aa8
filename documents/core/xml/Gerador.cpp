#include "documents/core/xml/Gerador.h"

#include "foundation/runtime/Aparado.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {

namespace {

using vero::rtl::Trim;
using vero::rtl::UpperCase;

constexpr std::string_view cNenhumValor = "Nenhum valor informado";
constexpr std::string_view cTamanhoMenor = "Tamanho menor que o mínimo permitido";
constexpr std::string_view cTamanhoMaior = "Tamanho maior que o máximo permitido";
constexpr std::string_view cConteudoInvalido = "Conteúdo inválido";

std::string Troca(std::string_view s, std::string_view de, std::string_view para) {
  return vero::rtl::StringReplace(s, de, para, vero::rtl::rfReplaceAll);
}

// Whether the name begins with one of the "|"-separated entries.
bool ComecaComItem(std::string_view nome, std::string_view lista) {
  size_t inicio = 0;
  while (inicio <= lista.size()) {
    size_t fim = lista.find('|', inicio);
    if (fim == std::string_view::npos) fim = lista.size();
    const std::string_view item = lista.substr(inicio, fim - inicio);
    if (!item.empty() && nome.substr(0, item.size()) == item) return true;
    inicio = fim + 1;
  }
  return false;
}

using vero::rtl::Aparado;

}  // namespace

std::string TGerador::Identacao() const {
  const int n = opcoes_.TamanhoIdentacao * opcoes_.NivelIdentacao;
  return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string();
}

void TGerador::SetIDNivel(std::string_view ID) {
  idNivel_ = UpperCase(ID);
  if (layoutArquivoTXT_.Count() == 0) return;
  const std::string marca = "<" + idNivel_ + ">";
  for (int i = 0; i < layoutArquivoTXT_.Count(); ++i) {
    const std::string& linha = layoutArquivoTXT_[i];
    if (UpperCase(linha).find(marca) != std::string::npos) arquivoFormatoTXT_ += linha + "\r";
  }
}

void TGerador::CampoTXT(std::string_view Tag, std::string_view Conteudo) {
  if (layoutArquivoTXT_.Count() == 0) return;
  const std::string nivel = "<" + idNivel_ + ">";
  const std::string procurado = "|" + UpperCase(Tag) + std::string(cMarcadorCampoTXT);
  const std::string trocado = "|" + UpperCase(Trim(Tag)) + std::string(cMarcadorCampoTXT);
  vero::rtl::TStringList linhas;
  linhas.SetLineBreak("\r\n");
  linhas.SetText(arquivoFormatoTXT_);
  for (int i = 0; i < linhas.Count(); ++i) {
    const std::string& linha = linhas[i];
    if (linha.find(nivel) != std::string::npos && UpperCase(linha).find(procurado) != std::string::npos)
      linhas.SetStrings(i, vero::rtl::StringReplace(linha, trocado, "|" + std::string(Conteudo),
                                                    vero::rtl::ReplaceFlag::None));
  }
  arquivoFormatoTXT_ = linhas.Text();
}

void TGerador::GerarGrupo(std::string_view TAG, std::string_view ID, bool Identar) {
  const bool fechamento = !TAG.empty() && TAG.front() == '/';
  const std::string nome = fechamento ? std::string(TAG.substr(1)) : std::string(TAG);
  const std::string tag = fechamento ? "/" + prefixo_ + nome : prefixo_ + nome;
  const std::string_view semBarra = std::string_view(tag).substr(fechamento ? 1 : 0);

  SetIDNivel(ID);

  if (tag.find("=\"") != std::string::npos || tag.find("= \"") != std::string::npos) {
    const auto branco = tag.find(' ');
    const auto igual = branco == std::string::npos ? std::string::npos : tag.find('=', branco);
    const auto aspas1 = tag.find('"');
    const auto aspas2 = aspas1 == std::string::npos ? std::string::npos : tag.find('"', aspas1 + 1);
    if (igual != std::string::npos && aspas2 != std::string::npos)
      CampoTXT(Trim(tag.substr(branco + 1, igual - branco - 1)), tag.substr(aspas1 + 1, aspas2 - aspas1 - 1));
  }

  if (!ComecaComItem(semBarra, tagsForaDoNivel_)) {
    if (!fechamento) {
      tagNivel_ += '<';
      tagNivel_ += tag;
      tagNivel_ += '>';
    } else if (semBarra.substr(0, 3) == "det") {
      const auto p = tagNivel_.find("<det");
      if (p != std::string::npos) tagNivel_.erase(p);
    } else {
      // The group closed is the last one opened with that name, with or
      // without attributes; one left behind would stay in every later
      // alert's path and make each closing scan a longer record.
      const std::string aberto = "<" + std::string(semBarra) + ">";
      const std::string comAtributos = "<" + std::string(semBarra) + " ";
      const auto simples = tagNivel_.rfind(aberto);
      const auto atributos = tagNivel_.rfind(comAtributos);
      if (simples != std::string::npos && (atributos == std::string::npos || simples > atributos)) {
        tagNivel_.erase(simples, aberto.size());
      } else if (atributos != std::string::npos) {
        const auto fim = tagNivel_.find('>', atributos);
        tagNivel_.erase(atributos, fim == std::string::npos ? std::string::npos : fim + 1 - atributos);
      }
    }
  }

  if (fechamento && Identar) --opcoes_.NivelIdentacao;
  if (ComecaComItem(semBarra, tagsQueRecuam_)) --opcoes_.NivelIdentacao;

  if (opcoes_.IdentarXML) arquivoFormatoXML_ += Identacao();
  arquivoFormatoXML_ += '<';
  arquivoFormatoXML_ += tag;
  arquivoFormatoXML_ += opcoes_.IdentarXML ? ">\r\n" : ">";

  if (!fechamento && Identar) ++opcoes_.NivelIdentacao;
}

void TGerador::GerarCampo(TFormatoCampo Tipo, std::string_view ID, std::string_view TAG, int16_t Min, int16_t Max,
                          int16_t Ocorrencias, const TVariant& Valor, std::string_view Descricao,
                          bool ParseTextoXML, std::string_view Atributo) {
  if (Ocorrencias < 0) return;
  // Called for every field of every document: views, and the element
  // appended in place, keep it to the few strings it must make.
  const std::string_view id = Aparado(ID), atributo = Aparado(Atributo);
  std::string tag;
  tag.reserve(prefixo_.size() + TAG.size());
  tag += prefixo_;
  tag += Aparado(TAG);
  const TCampoFormatado campo = FormatarCampo(RegrasGerador()[static_cast<size_t>(Tipo)], Valor, Min, Max,
                                              Ocorrencias, opcoes_.DecimalChar, opcoes_.SuprimirDecimais);
  if (campo.Invalido) AdicionarAlerta(id, tag, Descricao, cConteudoInvalido);

  const int tamanho = TamanhoCampo(campo.Texto);
  std::string alerta;
  if (Ocorrencias == 1 && campo.Vazio && campo.Minimo > 0)
    alerta = cNenhumValor;
  else if (tamanho < campo.Minimo && tamanho > 0)
    alerta = cTamanhoMenor;
  if (tamanho > campo.Maximo) alerta = cTamanhoMaior;
  if (!alerta.empty() && alerta != cNenhumValor && !campo.Vazio) alerta += " [" + Valor.AsString() + "]";
  AdicionarAlerta(id, tag, Descricao, alerta);

  if (opcoes_.SomenteValidar) return;
  if (layoutArquivoTXT_.Count() != 0) CampoTXT(tag, campo.Vazio ? std::string_view() : campo.Texto);
  const bool vazio = Ocorrencias == 1 && campo.Vazio;
  if (!vazio && Ocorrencias != 1 && campo.Vazio) return;

  std::string elemento;
  std::string& destino = opcoes_.IdentarXML ? elemento : arquivoFormatoXML_;
  if (opcoes_.IdentarXML) destino = Identacao();
  destino += '<';
  destino += tag;
  if (!atributo.empty()) {
    destino += ' ';
    destino += atributo;
  }
  if (vazio && opcoes_.TagVaziaNoFormatoResumido) {
    destino += "/>";
  } else {
    destino += '>';
    if (!vazio) {
      if (ParseTextoXML)
        destino += vero::foundation::FiltrarTextoXML(opcoes_.RetirarEspacos, campo.Texto, opcoes_.RetirarAcentos,
                                                     true, opcoes_.QuebraLinha);
      else
        destino += campo.Texto;
    }
    destino += "</";
    destino += tag;
    destino += '>';
  }
  if (opcoes_.IdentarXML) {
    elemento += "\r\n";
    arquivoFormatoXML_ += elemento;
  }
}

void TGerador::GerarCampoCNPJCPF(std::string_view IDCNPJ, std::string_view IDCPF, std::string_view CNPJCPF,
                                 bool Obrigatorio, bool PreencheZeros) {
  std::string valor = vero::foundation::OnlyNumber(Trim(CNPJCPF));
  size_t tamanho = valor.size();
  const int16_t ocorrencias = Obrigatorio ? 1 : 0;
  if (tamanho >= 1 && tamanho <= 11) {
    if (PreencheZeros && tamanho != 11) {
      valor.insert(0, 11 - tamanho, '0');
      tamanho = 11;
    }
    GerarCampo(TFormatoCampo::fcTexto, IDCPF, "CPF", 0, 11, ocorrencias, valor);
    if (!vero::foundation::ValidarCPF(valor).empty()) AdicionarAlerta(IDCPF, "CPF", "CPF", cConteudoInvalido);
  } else {
    if (PreencheZeros && tamanho != 14 && (Obrigatorio || tamanho > 0)) {
      valor.insert(0, 14 - tamanho, '0');
      tamanho = 14;
    }
    GerarCampo(TFormatoCampo::fcTexto, IDCNPJ, "CNPJ", 0, 14, ocorrencias, valor);
    if (tamanho > 0 && !vero::foundation::ValidarCNPJ(valor).empty())
      AdicionarAlerta(IDCNPJ, "CNPJ", "CNPJ", cConteudoInvalido);
  }
  if (tamanho != 0 && tamanho != 11 && tamanho != 14)
    AdicionarAlerta(std::string(IDCNPJ) + "-" + std::string(IDCPF), "CNPJ-CPF", "CNPJ/CPF", cConteudoInvalido);
}

void TGerador::AdicionarAlerta(std::string_view ID, std::string_view TAG, std::string_view Descricao,
                               std::string_view Alerta) {
  // Called for every field; most carry no alert, so nothing to format.
  if (Trim(Alerta).empty()) return;
  std::string linha = opcoes_.FormatoAlerta;
  linha = Troca(linha, "%TAGNIVEL%", tagNivel_);
  linha = Troca(linha, "%TAG%", TAG);
  linha = Troca(linha, "%ID%", ID);
  linha = Troca(linha, "%MSG%", Alerta);
  linha = Troca(linha, "%DESCRICAO%", Trim(Descricao));
  listaDeAlertas_.Add(linha);
}

}  // namespace vero::documents
