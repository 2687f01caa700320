# fish completion for zarnel-dic: its commands, each command's options, and word lists and puzzle
# files where they go.
set -l commands convert lookup list info check puzzle generate match anagram rack
complete -c zarnel-dic -f
complete -c zarnel-dic -s h -l help -d 'Show the help, or a command\'s, and exit'
complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -s V -l version \
    -d 'Show the version and exit'

for described in 'convert:Convert a word list into the other form' \
        'lookup:Whether words are in a word list' \
        'list:The words of a range of letters and lengths' \
        'info:What a word list holds' \
        'check:Every line of an encoded word list' \
        'puzzle:The solutions of the printed puzzle or a puzzle file' \
        'generate:A new puzzle file' \
        'match:The words of a pattern' \
        'anagram:The words of exactly these letters' \
        'rack:The words made of some of these letters'
    set -l command (string split -m 1 : -- $described)
    complete -c zarnel-dic -n "not __fish_seen_subcommand_from $commands" -a $command[1] \
        -d $command[2]
end

# Word lists and puzzle files are files; the words that lookup takes after its list are not.
complete -c zarnel-dic -n "__fish_seen_subcommand_from convert list info check puzzle generate" -F
complete -c zarnel-dic -n "__fish_seen_subcommand_from lookup; and test (count (commandline -opc)) -le 2" -F
# The searches take a pattern or letters first, and their list after it.
complete -c zarnel-dic -n "__fish_seen_subcommand_from match anagram rack; and test (count (commandline -opc)) -ge 3" -F

complete -c zarnel-dic -n "__fish_seen_subcommand_from convert" -s f -l force \
    -d 'Answer yes to "Overwrite OUT?"'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -s f -l force \
    -d 'Answer yes to "Overwrite FILE?"'
complete -c zarnel-dic -n "__fish_seen_subcommand_from list" -l first -x -d 'The first letter'
complete -c zarnel-dic -n "__fish_seen_subcommand_from list" -l last -x -d 'The last letter'
complete -c zarnel-dic -n "__fish_seen_subcommand_from list" -l min -x -d 'The shortest length'
complete -c zarnel-dic -n "__fish_seen_subcommand_from list" -l max -x -d 'The longest length'
complete -c zarnel-dic -n "__fish_seen_subcommand_from rack" -l min -x -d 'The shortest length'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -l common -r \
    -d 'The common words of the solutions'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -l seed -x -d 'The puzzle of seed N'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -l date -x \
    -d 'The puzzle of a date, YYYY-MM-DD'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -l level -x \
    -a 'easy medium hard' -d 'How hard the puzzle is'
complete -c zarnel-dic -n "__fish_seen_subcommand_from generate" -s o -l output -r \
    -d 'Write the puzzle file to FILE'
